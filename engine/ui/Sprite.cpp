/*
 * Runs a stored painter callback through a SpritePen built for the given rect. Nothing is drawn
 * without a painter or at zero alpha.
 */
#include "engine/ui/Sprite.h"

#include "engine/ui/SpritePen.h"

namespace engine {

Sprite::Sprite(std::string name, Painter painter, float aspect)
    : name_(std::move(name)), painter_(std::move(painter)), aspect_(aspect) {}

void Sprite::Draw(DrawList& list, const Rect& localRect, Color tint) const {
    if (!painter_ || tint.a <= 0.0f) return;
    painter_(SpritePen(list, FrameIn(localRect), tint, false));
}

void Sprite::DrawFlat(DrawList& list, const Rect& localRect, Color color) const {
    if (!painter_ || color.a <= 0.0f) return;
    painter_(SpritePen(list, FrameIn(localRect), color, true));
}

Rect Sprite::FrameIn(const Rect& localRect) const {
    if (Stretches() || localRect.h <= 0.0f) return localRect;
    // Fits by width first, then by height if that is too tall: aspect 2 in a 100 x 40 rect gives
    // 100 x 50, then 80 x 40.
    float w = localRect.w, h = localRect.w / aspect_;
    if (h > localRect.h) {
        h = localRect.h;
        w = h * aspect_;
    }
    return Rect::FromCenter(localRect.Center(), {w, h});
}

} // namespace engine
