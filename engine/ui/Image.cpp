/*
 * Draws the widget in one pass, or in several when an enabled outline sits on the same object:
 * first the shifted copies in the rim colour, then the picture itself on top. Each pass chooses
 * between a library sprite and a plain rounded rect, and a sprite name the library lacks also ends
 * up as the plain rect. The passes leave their transform set on the list, so Draw puts it back to
 * identity once after the last one.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Process.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Outline.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/SpritePen.h"

namespace engine {

namespace {

void WarnMissingSprite(std::set<std::string>& warned, const std::string& name) {
    // insert reports true only for a new name, so a sprite missing on every frame, or in every
    // outline pass, is logged once.
    if (warned.insert(name).second) Log::Warning("Sprite not found: " + name);
}

} // namespace

struct Image::State {
    // The missing sprites already warned of, each once a run.
    std::set<std::string> warned;
};

Image::State& Image::S() { return Process::Current().Get<State>(); }

Image::Image() {
    raycastTarget = true;
}

Image::Image(std::string spriteName, Color tint) : Image() {
    sprite = std::move(spriteName);
    color = tint;
}

void Image::Draw(DrawList& list, const Affine& view) const {
    const Color c = color * stateTint;
    // Leaving before the outline is looked up means an image with nothing to show has no rim
    // either.
    if (c.a <= 0.0f || fillAmount <= 0.0f || size.x <= 0.0f || size.y <= 0.0f) return;
    const Affine m = DrawMatrix(view);
    if (const Outline* outline = Outline::On(gameObject())) {
        const Color rim = outline->RimColor(c.a);
        // The shift is applied after m, so the rim keeps its distance in canvas pixels however the
        // widget is scaled or turned.
        for (const Vec2& offset : outline->Offsets()) DrawGraphic(list, Affine::Translate(offset) * m, rim, true);
    }
    DrawGraphic(list, m, c, false);
    list.SetTransform(Affine{});
}

void Image::DrawGraphic(DrawList& list, const Affine& m, Color c, bool flat) const {
    const float fill = std::clamp(fillAmount, 0.0f, 1.0f);
    if (sprite.empty()) DrawPlain(list, m, c, fill);
    else DrawSprite(list, m, c, flat, fill);
}

void Image::DrawPlain(DrawList& list, const Affine& m, Color c, float fill) const {
    list.SetTransform(m);
    const SpritePen pen(list, LocalRect(), Color::White(), false);
    const Rect r = LocalRect();
    // A fill of 0.25 sweeps 90 degrees; a full radial fill falls through to the rounded rect and
    // so keeps its corners.
    if (fillMethod == FillMethod::Radial && fill < 1.0f) {
        pen.Pie(r.Center(), std::max(r.w, r.h) * 0.5f, 0.0f, 360.0f * fill, c);
        return;
    }
    // A horizontal fill keeps its rounded ends, the way a bar fills.
    pen.RoundedRect({r.x, r.y, r.w * fill, r.h}, cornerRadius, c);
}

void Image::DrawSprite(DrawList& list, const Affine& m, Color c, bool flat, float fill) const {
    const Sprite* picture = SpriteLibrary::Find(sprite);
    if (!picture) {
        WarnMissingSprite(S().warned, sprite);
        DrawPlain(list, m, c, fill);
        return;
    }
    const Rect r = LocalRect();
    const bool clipped = fill < 1.0f && fillMethod == FillMethod::Horizontal;
    if (clipped) {
        // Clip rects live on the canvas, so the visible part is mapped there first.
        list.SetTransform(Affine{});
        // This push needs the matching PopClip below, under the same condition, or the clip would
        // carry over to later widgets.
        list.PushClip(BoundsUnder(m, {r.x, r.y, r.w * fill, r.h}));
    }
    list.SetTransform(m);
    if (flat) picture->DrawFlat(list, r, c);
    else picture->Draw(list, r, c);
    if (clipped) {
        list.SetTransform(Affine{});
        // Only a radial fill gets here with fill below 1. At 0.25 the shade starts at 90 degrees
        // and covers the other 270; rim passes skip it, and its alpha follows the image's so both
        // fade together.
        list.PopClip();
    } else if (fill < 1.0f && !flat) {
        // Radial fill over a picture: the part still to come is shaded, the way a
        // cooldown reads.
        const SpritePen pen(list, r, Color::White(), false);
        pen.Pie(r.Center(), std::max(r.w, r.h) * 0.5f, 360.0f * fill, 360.0f * (1.0f - fill),
                Color(0.0f, 0.0f, 0.0f, 0.55f * c.a));
    }
}

} // namespace engine
