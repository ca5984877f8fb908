#pragma once
#include <functional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"

namespace engine {

class DrawList;
class SpritePen;

// A picture drawn by code, looked up by name in the SpriteLibrary. Stretchable
// sprites (panels, bars) fill the rect they are given; the others (icons, digits)
// keep their aspect ratio and sit centred in it. Drawing happens in the widget's
// local space: the caller has already set the list's transform.
class Sprite {
public:
    using Painter = std::function<void(const SpritePen&)>;

    // aspect is width / height of the picture; 0 means it stretches to any rect.
    Sprite(std::string name, Painter painter, float aspect = 1.0f);

    const std::string& Name() const { return name_; }
    float Aspect() const { return aspect_; }
    bool Stretches() const { return aspect_ <= 0.0f; }

    void Draw(DrawList& list, const Rect& localRect, Color tint) const;
    // The sprite's silhouette in one colour (for outlines and shadows).
    void DrawFlat(DrawList& list, const Rect& localRect, Color color) const;
    // The part of localRect the picture covers.
    Rect FrameIn(const Rect& localRect) const;

private:
    std::string name_;
    Painter painter_;
    float aspect_;
};

} // namespace engine
