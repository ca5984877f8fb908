/*
 * Paints HUD sprites in code and registers each under the name it is looked up by. The ribbons
 * share one painter and differ only in base colour, and the locked boss reuses another library
 * sprite. Painters take their main proportions from the pen's frame, while the ribbon's rims and
 * corner radii are fixed sizes.
 */
#include "game/ui/HudSprites.h"

#include <algorithm>
#include <vector>

#include "engine/ui/IconSprites.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/SpritePalette.h"
#include "engine/ui/SpritePen.h"

namespace brawler {
namespace {

using engine::Color;
using engine::Rect;
using engine::SpritePen;
using engine::Vec2;
using P = engine::SpritePalette;

void PaintDim(const SpritePen& pen) { pen.FillRect(pen.Frame(), Color::Black()); }

// A title band with folded tails behind it, in any colour.
void PaintRibbon(const SpritePen& pen, Color base) {
    const Rect r = pen.Frame();
    // Tail width follows the ribbon's width but is capped by its height, so long ribbons keep
    // short tails: 200 by 40 gives 24, 600 by 40 gives 36 instead of 72.
    const float tail = std::min(r.w * 0.12f, r.h * 0.9f);
    const float drop = r.h * 0.22f;
    // The tails come first so that the band covers their inner ends. At 200 by 40 the left tail
    // runs to x 31.2 and the band starts at 24, which leaves no gap at the fold.
    for (int side : {-1, 1}) {
        const float outer = side < 0 ? r.x : r.x + r.w;
        const float inner = side < 0 ? r.x + tail * 1.3f : r.x + r.w - tail * 1.3f;
        const float notch = side < 0 ? r.x + tail * 0.45f : r.x + r.w - tail * 0.45f;
        const std::vector<Vec2> rim{{outer, r.y + drop}, {inner, r.y + drop}, {inner, r.y + r.h},
                                    {outer, r.y + r.h}, {notch, r.y + drop + (r.h - drop) * 0.5f}};
        pen.Polygon(rim, P::Rim(base));
        // Points inwards on either side, so the same sums shrink both faces inside their rims.
        const float in = side < 0 ? 2.5f : -2.5f;
        const std::vector<Vec2> face{{outer + in * 1.6f, r.y + drop + 2.5f}, {inner - in, r.y + drop + 2.5f},
                                     {inner - in, r.y + r.h - 2.5f}, {outer + in * 1.6f, r.y + r.h - 2.5f},
                                     {notch + in, r.y + drop + (r.h - drop) * 0.5f}};
        pen.Polygon(face, P::Shade(base).Scaled(0.85f));
    }
    const Rect band{r.x + tail, r.y, r.w - 2.0f * tail, r.h - drop};
    pen.RoundedRect(band, 8.0f, P::Rim(base));
    const Rect face = band.Inset(3.0f);
    pen.RoundedRect(face, 6.0f, base);
    pen.RoundedRect({face.x + 8.0f, face.y + 3.0f, face.w - 16.0f, face.h * 0.34f}, face.h * 0.17f, P::kShine);
}

// The boss node, greyed, with a padlock over it: the goal of a page not yet reached.
void PaintLockedBoss(const SpritePen& pen) {
    const Rect r = pen.Frame();
    // Found at paint time, so boss_node may be registered after this sprite; without it just the
    // padlock is drawn.
    if (const engine::Sprite* boss = engine::SpriteLibrary::Find("boss_node")) {
        if (pen.Flat()) boss->DrawFlat(pen.List(), r, pen.Ink(Color::White()));
        else boss->Draw(pen.List(), r, pen.Ink(Color::Rgb8(120, 120, 138)));
    }
    const Vec2 c = r.Center();
    const float side = std::min(r.w, r.h);
    engine::IconSprites::PaintLock(pen.Sub(Rect::FromCenter({c.x, c.y + side * 0.16f}, {side * 0.42f, side * 0.42f})));
}

void PaintGlow(const SpritePen& pen) {
    const Rect r = pen.Frame();
    const Vec2 c = r.Center();
    const float radius = std::min(r.w, r.h) * 0.5f;
    // The discs overlap, so the glow builds towards the middle: alpha 0.09 at the rim and, with
    // ordinary blending at full ink, about 0.43 where all six lie (1 - 0.91^6).
    for (int i = 6; i >= 1; --i) pen.Circle(c, radius * float(i) / 6.0f, Color(1.0f, 0.9f, 0.45f, 0.09f));
}

} // namespace

void HudSprites::Register() {
    // This one name stands for the whole set, so a repeated call registers nothing twice.
    if (engine::SpriteLibrary::Has("screen_dim")) return;
    engine::SpriteLibrary::Register(engine::Sprite("screen_dim", PaintDim, 0.0f));
    engine::SpriteLibrary::Register(
        engine::Sprite("ribbon_grey", [](const SpritePen& pen) { PaintRibbon(pen, Color::Rgb8(104, 110, 128)); }, 0.0f));
    engine::SpriteLibrary::Register(
        engine::Sprite("ribbon_blue", [](const SpritePen& pen) { PaintRibbon(pen, P::kBlue); }, 0.0f));
    engine::SpriteLibrary::Register(
        engine::Sprite("ribbon_green", [](const SpritePen& pen) { PaintRibbon(pen, P::kGreen); }, 0.0f));
    engine::SpriteLibrary::Register(engine::Sprite("boss_node_locked", PaintLockedBoss));
    engine::SpriteLibrary::Register(engine::Sprite("glow", PaintGlow));
}

} // namespace brawler
