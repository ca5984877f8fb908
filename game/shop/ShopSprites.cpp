/*
 * Builds the shop's pictures as drawing callbacks under sprite names, so no image files are read
 * for them here. Register adds the state badges, then poses one fighter per weapon or skin and
 * registers it under three names, then pairs each skill's icon name with a painter. The callbacks
 * own or copy what they need, and the three looks of an item share one skeleton. Names already in
 * the library are left alone, which makes repeated registration harmless.
 */
#include "game/shop/ShopSprites.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Affine.h"
#include "engine/core/AssetError.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Glyph.h"
#include "engine/ui/IconSprites.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/SpritePalette.h"
#include "engine/ui/SpritePen.h"
#include "game/shop/SkillManager.h"
#include "game/shop/SkinManager.h"
#include "game/shop/WeaponManager.h"

namespace brawler {
namespace {

using engine::Color;
using engine::Glyph;
using engine::Rect;
using engine::SpritePen;
using engine::Vec2;
using P = engine::SpritePalette;

// Selects the backdrop colour, and for Locked also the dark figure and the padlock on top.
enum class Look { Owned, Current, Locked };

// Units of the fighter's skeleton a portrait shows from the feet up.
constexpr float kPortraitHeight = 5.4f;
// Outline width that the skill painters pass to Glyph::Draw.
constexpr float kRim = 0.06f;

// The disc behind a portrait: cool for an owned item, gold for the current one,
// dark for a locked one.
void PaintBackdrop(const SpritePen& pen, Look look) {
    const Rect r = pen.Frame();
    const Vec2 c = r.Center();
    // Slightly under half the shorter side, so the disc stays inside a frame of any proportion.
    const float radius = std::min(r.w, r.h) * 0.48f;
    const Color base = look == Look::Current  ? P::kGold
                       : look == Look::Locked ? Color::Rgb8(52, 56, 74)
                                              : Color::Rgb8(70, 118, 196);
    // Painted from back to front: the base disc at 92% of the radius leaves a ring of the rim
    // colour, and a lighter disc set a little higher gives the highlight.
    pen.Circle(c, radius, P::Rim(base));
    pen.Circle(c, radius * 0.92f, base);
    pen.Circle({c.x, c.y - radius * 0.18f}, radius * 0.62f, P::Light(base, 0.25f));
    // The current item gets twelve faint rays, one every 30 degrees, over the gold.
    if (look == Look::Current)
        for (int i = 0; i < 12; ++i)
            pen.Pie(c, radius * 0.92f, float(i) * 30.0f, 12.0f, Color(1.0f, 1.0f, 1.0f, 0.18f));
}

// A posed fighter, shared by the three looks of one item.
struct Portrait {
    // Copies of a Portrait point to the same skeleton, so whatever one draw changes on it is still
    // there for the next.
    std::shared_ptr<engine::Skeleton> skeleton;

    void Draw(const SpritePen& pen, Look look) const {
        PaintBackdrop(pen, look);
        const Rect r = pen.Frame();
        // Fits kPortraitHeight units into the frame height: a frame 108 high gives 108 / 5.4 = 20
        // per skeleton unit.
        const float scale = r.h / kPortraitHeight;
        // Puts the skeleton's origin at mid width, 95% of the way down. The negative y scale turns
        // the skeleton's upward axis into the frame's downward one; at scale 20, a point 2 units
        // up lands 40 above the origin.
        const engine::Affine place =
            engine::Affine::Translate({r.x + r.w * 0.5f, r.y + r.h * 0.95f}) * engine::Affine::ScaleBy({scale, -scale});
        // Set on each draw because the looks share the skeleton; otherwise the dark tint of a
        // locked card would carry over to the owned one. A flat pen takes the white ink whatever
        // the look.
        skeleton->color = pen.Flat()                ? pen.Ink(Color::White())
                          : look == Look::Locked    ? pen.Ink(Color::Rgb8(30, 32, 44))
                                                    : pen.Ink(Color::White());
        // The list's own transform comes first in the product, so the portrait follows wherever
        // the sprite is being placed.
        skeleton->Draw(pen.List(), pen.List().Transform() * place);
        if (look == Look::Locked) {
            // The padlock is drawn after the figure so that it lies on top, near the middle of the
            // frame.
            const float side = std::min(r.w, r.h) * 0.42f;
            engine::IconSprites::PaintLock(pen.Sub(Rect::FromCenter({r.x + r.w * 0.5f, r.y + r.h * 0.48f}, {side, side})));
        }
    }
};

// Builds a still figure for a portrait. An empty skin or attachment name means that part is left
// as the skeleton data gives it.
std::shared_ptr<engine::Skeleton> Pose(const std::shared_ptr<const engine::SkeletonData>& data,
                                       const std::string& animation, const std::string& skin,
                                       const std::string& weaponAttachment) {
    auto skeleton = std::make_shared<engine::Skeleton>(data);
    // A skin name that SetSkin rejects is logged and the portrait is still made, so one bad
    // catalogue entry does not stop the others.
    try {
        if (!skin.empty()) skeleton->SetSkin(skin);
    } catch (const std::invalid_argument& e) {
        engine::Log::Error(e.what());
    }
    if (!weaponAttachment.empty()) skeleton->SetAttachment("weapon", weaponAttachment);
    skeleton->SetToSetupPose();
    // Applies only time 0 of the animation, which freezes the figure in its opening stance. An
    // unknown animation leaves the setup pose.
    if (const engine::Animation* idle = data->FindAnimation(animation)) idle->Apply(*skeleton, 0.0f);
    return skeleton;
}

// Skips empty names and names already taken, so when two items share a sprite name the first one
// registered wins. The callback copies the portrait, which keeps the shared skeleton alive as long
// as the sprite.
void RegisterPortrait(const Portrait& portrait, const std::string& name, Look look) {
    if (name.empty() || engine::SpriteLibrary::Has(name)) return;
    engine::SpriteLibrary::Register(engine::Sprite(name, [portrait, look](const SpritePen& pen) { portrait.Draw(pen, look); }));
}

// --- skill icons -----------------------------------------------------------------

// The colours of an icon; the disabled twin draws with all of them greyed.
struct Inks {
    // False passes colours through unchanged; true maps them to grey.
    bool grey = false;
    Color operator()(Color c) const {
        if (!grey) return c;
        // Weighted brightness, with green counting most and blue least, so that colours keep their
        // relative lightness as greys.
        const float l = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
        // Squeezes brightness into 0.25 to 0.70, which keeps the greyed icon low in contrast:
        // black becomes 0.25, pure red 0.385 and white 0.70.
        const float v = 0.25f + l * 0.45f;
        // Blue is raised by 6% for a cool grey, and alpha is kept so translucent parts stay
        // translucent.
        return Color(v, v, v * 1.06f, c.a);
    }
};

// The common background of the skill icons. Painters call it first, since it covers the whole
// frame.
void PaintTile(const SpritePen& pen, Color base, const Inks& ink) {
    const Rect r = pen.Frame();
    const float radius = std::min(r.w, r.h) * 0.2f;
    pen.RoundedRect(r, radius, ink(P::Rim(base)));
    // The 5% inset leaves a border of the rim colour around the gradient.
    const Rect inner = r.Inset(std::min(r.w, r.h) * 0.05f);
    pen.GradientRect(inner, ink(P::Light(base, 0.2f)), ink(P::Shade(base)));
    // The highlight line scales with the tile but never gets thinner than 1, so it survives at
    // small sizes.
    pen.RoundedRectOutline(inner, radius * 0.8f, std::max(1.0f, r.w * 0.02f), ink(Color(1, 1, 1, 0.25f)));
}

// The tail polygon and the round head go into one glyph, so they are inked as a single flame; the
// yellow core is a second glyph filled on top without an outline.
void PaintFireball(const SpritePen& pen, const Inks& ink) {
    PaintTile(pen, Color::Rgb8(196, 52, 30), ink);
    Glyph flame;
    flame.Poly({{0.62f, 0.3f}, {0.9f, 0.12f}, {0.78f, 0.36f}, {0.92f, 0.42f}, {0.7f, 0.58f}, {0.58f, 0.66f}});
    flame.Disc({0.44f, 0.58f}, 0.24f);
    flame.Draw(pen, ink(P::kOrange), ink(P::kInk), kRim);
    Glyph core;
    core.Disc({0.42f, 0.6f}, 0.13f);
    core.Fill(pen, ink(P::kYellow));
}

void PaintShield(const SpritePen& pen, const Inks& ink) {
    PaintTile(pen, Color::Rgb8(46, 110, 200), ink);
    const std::vector<Vec2> outline{{0.5f, 0.14f}, {0.82f, 0.26f}, {0.78f, 0.58f}, {0.5f, 0.88f}, {0.22f, 0.58f}, {0.18f, 0.26f}};
    Glyph shield;
    // The same points are filled and then stroked as a closed line, which thickens the shape a
    // little beyond its polygon.
    shield.Poly(outline).Stroke(outline, 0.06f, true);
    shield.Draw(pen, ink(P::kSilver), ink(P::kInk), kRim);
    Glyph cross;
    cross.Line({0.5f, 0.26f}, {0.5f, 0.76f}, 0.1f).Line({0.3f, 0.42f}, {0.7f, 0.42f}, 0.1f);
    cross.Fill(pen, ink(P::kRed));
}

void PaintLightning(const SpritePen& pen, const Inks& ink) {
    PaintTile(pen, Color::Rgb8(110, 60, 190), ink);
    // A single zigzag polygon, listed in order around its edge; changing the order of the points
    // would make the edges cross.
    const std::vector<Vec2> bolt{{0.58f, 0.1f}, {0.26f, 0.54f}, {0.48f, 0.54f}, {0.38f, 0.9f}, {0.76f, 0.42f}, {0.54f, 0.42f}};
    Glyph g;
    g.Poly(bolt).Stroke(bolt, 0.04f, true);
    g.Draw(pen, ink(P::kYellow), ink(P::kInk), kRim);
}

void PaintWhirlwind(const SpritePen& pen, const Inks& ink) {
    PaintTile(pen, Color::Rgb8(40, 150, 140), ink);
    Glyph g;
    // Bands narrowing to the ground and swaying: a funnel of wind.
    const float bands[][3] = {{0.5f, 0.2f, 0.32f}, {0.54f, 0.34f, 0.26f}, {0.48f, 0.48f, 0.2f},
                              {0.53f, 0.62f, 0.13f}, {0.47f, 0.75f, 0.07f}};
    // Each row holds centre x, height and half width: {0.5, 0.2, 0.32} becomes a line from x 0.18
    // to 0.82 at y 0.2.
    for (const auto& b : bands) g.Line({b[0] - b[2], b[1]}, {b[0] + b[2], b[1]}, 0.085f);
    g.Draw(pen, ink(P::kWhite), ink(P::kInk), kRim);
    Glyph gust;
    gust.Line({0.14f, 0.86f}, {0.4f, 0.86f}, 0.05f).Line({0.6f, 0.86f}, {0.86f, 0.86f}, 0.05f);
    gust.Fill(pen, ink(Color(1.0f, 1.0f, 1.0f, 0.6f)));
}

void PaintRevive(const SpritePen& pen, const Inks& ink) {
    PaintTile(pen, Color::Rgb8(50, 150, 70), ink);
    Glyph heart;
    // Two discs form the lobes, and the triangle below overlaps them to close the heart down to
    // its point.
    heart.Disc({0.36f, 0.4f}, 0.18f).Disc({0.64f, 0.4f}, 0.18f);
    heart.Poly({{0.19f, 0.46f}, {0.81f, 0.46f}, {0.5f, 0.86f}});
    heart.Draw(pen, ink(P::kRed), ink(P::kInk), kRim);
    Glyph plus;
    plus.Line({0.5f, 0.34f}, {0.5f, 0.62f}, 0.1f).Line({0.36f, 0.48f}, {0.64f, 0.48f}, 0.1f);
    plus.Fill(pen, ink(P::kWhite));
}

void PaintFreeze(const SpritePen& pen, const Inks& ink) {
    PaintTile(pen, Color::Rgb8(40, 120, 190), ink);
    Glyph flake;
    const Vec2 c{0.5f, 0.5f};
    // Each arm spans the full flake with a fork at both ends, so three of them turned by 0, 60 and
    // 120 degrees give six points.
    for (int i = 0; i < 3; ++i) {
        Glyph arm;
        arm.Line({0.5f, 0.14f}, {0.5f, 0.86f}, 0.07f);
        arm.Line({0.5f, 0.26f}, {0.4f, 0.18f}, 0.05f).Line({0.5f, 0.26f}, {0.6f, 0.18f}, 0.05f);
        arm.Line({0.5f, 0.74f}, {0.4f, 0.82f}, 0.05f).Line({0.5f, 0.74f}, {0.6f, 0.82f}, 0.05f);
        // Rotated before it is added, so the turn affects this arm and not those already in the
        // flake.
        arm.Rotate(c, float(i) * 60.0f);
        flake.Add(arm);
    }
    flake.Draw(pen, ink(Color::Rgb8(210, 240, 255)), ink(P::kInk), kRim);
}

using SkillPainter = void (*)(const SpritePen&, const Inks&);

// Maps a skill's Icon name to its painter. The table is built on the first call and then reused; a
// new icon needs an entry here before a skill can use it.
const std::map<std::string, SkillPainter>& SkillPainters() {
    static const std::map<std::string, SkillPainter> painters{
        {"skill_fireball", PaintFireball}, {"skill_shield", PaintShield},       {"skill_lightning", PaintLightning},
        {"skill_whirlwind", PaintWhirlwind}, {"skill_revive", PaintRevive}, {"skill_freeze", PaintFreeze}};
    return painters;
}

// Registers the normal and disabled pictures of one skill. Both depend on Icon alone: if that name
// has no painter, the error is logged and neither picture is made.
void RegisterSkill(const SkillInfo& skill) {
    const auto found = SkillPainters().find(skill.Icon);
    if (found == SkillPainters().end()) {
        engine::Log::Error("Skill " + skill.SkillName + " names an icon the shop does not draw: " + skill.Icon);
        return;
    }
    // A plain function pointer is copied into the callbacks, so they do not refer to the skill,
    // which may be gone when they draw.
    const SkillPainter paint = found->second;
    if (!engine::SpriteLibrary::Has(skill.Icon))
        engine::SpriteLibrary::Register(engine::Sprite(skill.Icon, [paint](const SpritePen& pen) { paint(pen, Inks{}); }));
    // Checked after the normal icon is registered, so if both names are equal the coloured picture
    // stays.
    if (!skill.DisalbeIcon.empty() && !engine::SpriteLibrary::Has(skill.DisalbeIcon))
        engine::SpriteLibrary::Register(engine::Sprite(skill.DisalbeIcon, [paint](const SpritePen& pen) {
            paint(pen, Inks{true});
            const Rect r = pen.Frame();
            // On a square frame the padlock covers 54% to 94% of each axis, the lower right
            // corner, leaving most of the greyed icon visible.
            const float side = std::min(r.w, r.h) * 0.4f;
            engine::IconSprites::PaintLock(pen.Sub(Rect::FromCenter({r.x + r.w * 0.74f, r.y + r.h * 0.74f}, {side, side})));
        }));
}

// --- state badges ----------------------------------------------------------------

void PaintStateBadge(const SpritePen& pen, Color base, const std::string& icon) {
    // Draws a dark disc, a coloured disc at 84% of its radius, and a white-inked icon over both.
    const Rect r = pen.Frame();
    const Vec2 c = r.Center();
    const float radius = std::min(r.w, r.h) * 0.5f;
    pen.Circle(c, radius, P::kInk);
    pen.Circle(c, radius * 0.84f, base);
    // The icon is looked up when the badge is drawn, not when it is registered, so it may join the
    // library later. Until it is found the badge is a plain disc.
    if (const engine::Sprite* s = engine::SpriteLibrary::Find(icon))
        s->Draw(pen.List(), Rect::FromCenter(c, {radius * 1.15f, radius * 1.15f}), pen.Ink(Color::White()));
}

void RegisterStates() {
    // The lock badge stands for all three: they are registered together, so its presence means
    // there is nothing left to do.
    if (engine::SpriteLibrary::Has(ShopSprites::kStateLock)) return;
    engine::SpriteLibrary::Register(engine::Sprite(ShopSprites::kStateLock, [](const SpritePen& pen) {
        const Rect r = pen.Frame();
        pen.Circle(r.Center(), std::min(r.w, r.h) * 0.5f, P::kInk);
        pen.Circle(r.Center(), std::min(r.w, r.h) * 0.42f, P::kGrey);
        engine::IconSprites::PaintLock(pen.Sub(Rect::FromCenter(r.Center(), {r.w * 0.62f, r.h * 0.62f})));
    }));
    engine::SpriteLibrary::Register(
        engine::Sprite(ShopSprites::kStateOwned, [](const SpritePen& pen) { PaintStateBadge(pen, P::kBlue, "bag"); }));
    engine::SpriteLibrary::Register(
        engine::Sprite(ShopSprites::kStateSelect, [](const SpritePen& pen) { PaintStateBadge(pen, P::kGreen, "check"); }));
}

} // namespace

// Each catalogue may be null, and its pictures are then skipped.
void ShopSprites::Register(const WeaponManager* weapons, const SkinManager* skins, const SkillManager* skills) {
    RegisterStates();
    std::shared_ptr<const engine::SkeletonData> fighter;
    // A fighter that fails to load is logged and leaves the pointer null: the portraits are
    // skipped, but badges and skill icons are still registered.
    try {
        fighter = engine::SkeletonData::Load("Skeletons/Fighter");
    } catch (const engine::AssetError& e) {
        engine::Log::Error(e.what());
    }
    if (fighter && weapons)
        for (const WeaponInfo& w : weapons->weapons) {
            // One pose serves the three looks below. The empty skin name keeps the default figure,
            // so that only the weapon and its stance differ.
            const Portrait portrait{Pose(fighter, w.Animations.Idle, "", w.Attachment)};
            RegisterPortrait(portrait, w.Icon, Look::Owned);
            RegisterPortrait(portrait, w.Icon_Current, Look::Current);
            RegisterPortrait(portrait, w.Icon_Lock, Look::Locked);
        }
    if (fighter && skins)
        for (const SkinInfo& s : skins->skins) {
            // Skins are shown in the bare-handed stance with no attachment set, so that the outfit
            // is what differs between cards.
            const Portrait portrait{Pose(fighter, "fist_idle", s.SkinName, "")};
            RegisterPortrait(portrait, s.Icon, Look::Owned);
            RegisterPortrait(portrait, s.Icon_Select, Look::Current);
            RegisterPortrait(portrait, s.Icon_Lock, Look::Locked);
        }
    if (skills)
        for (const SkillInfo& skill : skills->skills) RegisterSkill(skill);
}

} // namespace brawler
