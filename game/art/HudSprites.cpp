#include "game/art/HudSprites.h"

#include <algorithm>
#include <vector>

#include "engine/ui/IconSprites.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/SpritePen.h"
#include "game/art/GameArt.h"

namespace brawler {
namespace {

using engine::Color;
using engine::Rect;
using engine::SpritePen;
using engine::Vec2;

void PaintDim(const SpritePen& pen) { pen.FillRect(pen.Frame(), Color::Black()); }

// The boss node, greyed, with a padlock over it: the goal of a page not yet reached.
void PaintLockedBoss(const SpritePen& pen) {
    const Rect r = pen.Frame();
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
    for (int i = 6; i >= 1; --i) pen.Circle(c, radius * float(i) / 6.0f, Color(1.0f, 0.9f, 0.45f, 0.09f));
}

} // namespace

void HudSprites::Register() {
    // The locked boss node is drawn over the game's boss node.
    GameArt::Register();
    if (engine::SpriteLibrary::Has("screen_dim")) return;
    engine::SpriteLibrary::Register(engine::Sprite("screen_dim", PaintDim, 0.0f));
    engine::SpriteLibrary::Register(engine::Sprite("boss_node_locked", PaintLockedBoss));
    engine::SpriteLibrary::Register(engine::Sprite("glow", PaintGlow));
}

} // namespace brawler
