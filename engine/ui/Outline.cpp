/*
 * Supplies the rim drawn behind a graphic: four diagonal shifts and a colour whose alpha can
 * follow the graphic's, so 0.5 behind a graphic at 0.4 gives 0.2.
 */
#include "engine/ui/Outline.h"

#include "engine/core/GameObject.h"

namespace engine {

std::array<Vec2, 4> Outline::Offsets() const {
    const Vec2 d = effectDistance;
    return {Vec2{d.x, d.y}, Vec2{d.x, -d.y}, Vec2{-d.x, d.y}, Vec2{-d.x, -d.y}};
}

Color Outline::RimColor(float graphicAlpha) const {
    return useGraphicAlpha ? effectColor.WithAlpha(effectColor.a * graphicAlpha) : effectColor;
}

const Outline* Outline::On(const GameObject& object) {
    const Outline* outline = object.Get<Outline>();
    return outline && outline->enabled() ? outline : nullptr;
}

} // namespace engine
