#pragma once
#include <array>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

namespace engine {

// A rim behind the Image or Text on the same object: the graphic's silhouette drawn
// four times in effectColor, shifted by (±x, ±y) canvas pixels of effectDistance,
// before the graphic itself. Switching the component off removes the rim.
class Outline : public Component {
public:
    Color effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    Vec2 effectDistance{2.0f, 2.0f};
    // The rim fades with the graphic.
    bool useGraphicAlpha = true;

    Outline() = default;
    Outline(Color color, Vec2 distance) : effectColor(color), effectDistance(distance) {}

    std::array<Vec2, 4> Offsets() const;
    Color RimColor(float graphicAlpha) const;
    // The enabled outline on an object, or null.
    static const Outline* On(const GameObject& object);
};

} // namespace engine
