/*
 * Assembles a boss duel out of engine objects and hands the pieces on through GamePlayParts. The
 * duel fighter goes onto the fighter object that is already there, the bosses stand as world
 * objects of their own, and all the widgets hang under one root that spans the canvas. Building a
 * boss comes before building its health bar, because the bar's widgets are written into the boss's
 * controller. Figures, health bars and the widget root are all left inactive, so finishing the
 * build shows nothing yet. BuildBoss runs BuildDuel first and goes on to the scene controller only
 * if a widget root came out of it.
 */
#include "game/scenes/GamePlayBoss.h"

#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Glyph.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/SpritePen.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/boss/ArrowRowLayout.h"
#include "game/boss/BWave.h"
#include "game/boss/BossController.h"
#include "game/boss/BossPlayer.h"
#include "game/boss/BossSceneController.h"
#include "game/boss/DuelCameraTarget.h"
#include "game/boss/DuelTuning.h"
#include "game/boss/PerfectController.h"
#include "game/boss/WaveButton.h"
#include "game/boss/WaveUI.h"
#include "game/combat/CombatLayers.h"
#include "game/combat/GameManager.h"
#include "game/combat/GroundEllipse.h"
#include "game/presentation/StageNumber.h"
#include "game/scenes/GamePlayParts.h"

namespace brawler {
namespace {

using engine::Color;
using engine::Vec2;

// The bosses' feet are on the same height as the crowd fight's street, so a change to DROP_Y moves
// them too.
constexpr float kStreetY = GameManager::DROP_Y;

// The arrow bar: a row of up to four arrows over the time bar.
constexpr Vec2 kBarPanelSize{520.0f, 150.0f};
// Side of an arrow's square image, and also the height of the row that holds the arrows.
constexpr float kArrowSize = 84.0f;
constexpr float kArrowSpacing = 100.0f;
// Centred in the 520 wide panel, the time bar leaves 40 free on each side.
constexpr Vec2 kTimeBarSize{440.0f, 24.0f};

// Shared dark outline of the portraits and of every label made by AddLabel.
constexpr Color kInk = Color::Rgb8(16, 14, 30);
constexpr Color kGold = Color::Rgb8(255, 206, 64);

// What differs between the bosses. Everything else, from animation names to shadow size and bar
// layout, is the same for both and is set in BuildBossFigure and BuildHealthBar.
struct BossLook {
    const char* name;        // object name
    const char* skeleton;
    const char* title;       // shown over the health bar
    // Has to be a name that RegisterSprites registers; the health bar uses it both for its first
    // picture and for the living avatar.
    const char* portrait;
    Color barColor;
    bool isBoss1;
};

// The order here becomes the order of parts.bosses, and so the order in which the scene controller
// receives them. A new row gets its figure and bar from the loop in BuildDuel, but its portrait
// needs a painter and a registration as well.
const BossLook kBosses[] = {
    {"Boss01", "Skeletons/Boss01", "IRON MOHAWK", "boss01_portrait", Color::Rgb8(236, 64, 60), true},
    {"Boss02", "Skeletons/Boss02", "GOLDEN MASK", "boss02_portrait", Color::Rgb8(176, 96, 240), false},
};

// ---- sprites -------------------------------------------------------------------

void PaintPortraitBack(const engine::SpritePen& pen, Color ring) {
    // Portraits are painted in a unit square with y growing downwards, and later glyphs cover
    // earlier ones. The coloured rim is filled after the disc so that it lies on top of the disc's
    // edge.
    engine::Glyph back;
    back.Disc({0.5f, 0.5f}, 0.46f);
    back.Draw(pen, Color::Rgb8(40, 36, 62), kInk, 0.05f);
    engine::Glyph rim;
    rim.Ring({0.5f, 0.5f}, 0.43f, 0.05f);
    rim.Fill(pen, ring);
}

// The first boss: a red brawler with a black mohawk and a black mask, yellow eyes.
void PaintBoss01Portrait(const engine::SpritePen& pen) {
    PaintPortraitBack(pen, Color::Rgb8(236, 64, 60));
    // Painted before the head so that the head hides its base: the mohawk ends at y 0.36, while
    // the head's disc already begins at 0.56 - 0.27 = 0.29.
    engine::Glyph mohawk;
    mohawk.Poly({{0.42f, 0.36f}, {0.44f, 0.1f}, {0.52f, 0.16f}, {0.58f, 0.08f}, {0.6f, 0.36f}});
    mohawk.Draw(pen, Color::Rgb8(26, 23, 32), kInk, 0.035f);
    engine::Glyph head;
    head.Disc({0.5f, 0.56f}, 0.27f);
    head.Draw(pen, Color::Rgb8(179, 38, 46), kInk, 0.04f);
    // Spans x 0.24 to 0.76, nearly the full width of the head (0.23 to 0.77), so it reads as a
    // band tied around it.
    engine::Glyph mask;
    mask.Box({0.24f, 0.46f, 0.52f, 0.14f}, 0.05f);
    mask.Fill(pen, Color::Rgb8(26, 23, 32));
    // The second eye mirrors the first about x 0.5, for example 0.31 against 0.69; move a point in
    // one and its partner has to move too.
    engine::Glyph eyes;
    eyes.Poly({{0.31f, 0.5f}, {0.45f, 0.53f}, {0.43f, 0.57f}, {0.32f, 0.55f}});
    eyes.Poly({{0.69f, 0.5f}, {0.55f, 0.53f}, {0.57f, 0.57f}, {0.68f, 0.55f}});
    eyes.Fill(pen, Color::Rgb8(255, 210, 58));
    engine::Glyph mouth;
    mouth.Line({0.41f, 0.71f}, {0.59f, 0.69f}, 0.03f);
    mouth.Fill(pen, kInk);
}

// The second boss: a purple duke with a golden crest and a golden mask, red eyes.
void PaintBoss02Portrait(const engine::SpritePen& pen) {
    PaintPortraitBack(pen, Color::Rgb8(242, 193, 78));
    // Three points with the middle one highest, at y 0.08. As with the mohawk, the head comes
    // later and covers the middle of the lower edge.
    engine::Glyph crest;
    crest.Poly({{0.3f, 0.4f}, {0.33f, 0.14f}, {0.42f, 0.3f}, {0.5f, 0.08f}, {0.58f, 0.3f}, {0.67f, 0.14f},
                {0.7f, 0.4f}});
    crest.Draw(pen, Color::Rgb8(242, 193, 78), kInk, 0.035f);
    engine::Glyph head;
    head.Disc({0.5f, 0.57f}, 0.26f);
    head.Draw(pen, Color::Rgb8(91, 45, 150), kInk, 0.04f);
    engine::Glyph mask;
    mask.Poly({{0.25f, 0.47f}, {0.75f, 0.47f}, {0.7f, 0.6f}, {0.5f, 0.66f}, {0.3f, 0.6f}});
    mask.Draw(pen, Color::Rgb8(242, 193, 78), kInk, 0.025f);
    // Two thick strokes that drop towards the nose, from y 0.53 to 0.56, which gives the frown.
    engine::Glyph eyes;
    eyes.Line({0.33f, 0.53f}, {0.44f, 0.56f}, 0.04f).Line({0.67f, 0.53f}, {0.56f, 0.56f}, 0.04f);
    eyes.Fill(pen, Color::Rgb8(255, 51, 88));
}

// These names have to stay equal to the portrait entries of kBosses.
void RegisterSprites() {
    engine::SpriteLibrary::Register(engine::Sprite("boss01_portrait", PaintBoss01Portrait));
    engine::SpriteLibrary::Register(engine::Sprite("boss02_portrait", PaintBoss02Portrait));
}

// ---- interface helpers ---------------------------------------------------------

engine::GameObject& Node(engine::World& world, const std::string& name, engine::GameObject& parent, Vec2 anchor,
                         Vec2 offset, Vec2 size) {
    // The anchor is a fraction of the parent's area and the offset leads from that point to the
    // new object's centre, with y downwards. Anchor {1, 0} with offset {-290, 160} therefore puts
    // the centre 290 left of the right edge and 160 below the top.
    engine::GameObject& object = world.Create(name, &parent);
    object.Add<engine::Widget>().size = size;
    engine::Anchor(object, anchor, offset);
    return object;
}

// Duel widgets never catch the pointer: a tap anywhere on a half of the screen is
// an arrow tap, and only real buttons may keep a tap from the duel.
engine::Image& AddImage(engine::World& world, const std::string& name, engine::GameObject& parent, Vec2 at, Vec2 size,
                        const std::string& sprite, Color tint = Color::White()) {
    // Unlike Node, this takes no anchor: the position is measured from the parent's own origin, so
    // 0, 0 puts the image in the middle of a panel made by Node.
    engine::GameObject& object = world.Create(name, &parent);
    object.transform().localPosition = at;
    auto& image = object.Add<engine::Image>(sprite, tint);
    image.size = size;
    image.raycastTarget = false;
    return image;
}

engine::Text& AddLabel(engine::World& world, const std::string& name, engine::GameObject& parent, Vec2 at, Vec2 size,
                       const std::string& text, float fontSize, Color color, engine::TextAlign align) {
    engine::GameObject& object = world.Create(name, &parent);
    object.transform().localPosition = at;
    auto& label = object.Add<engine::Text>(text, fontSize, color);
    label.size = size;
    label.style.align = align;
    label.style.outline = kInk;
    label.style.outlineWidth = 3.0f;
    return label;
}

// ---- arrow templates -----------------------------------------------------------

engine::GameObject& BuildArrow(engine::World& world, engine::GameObject* parent, int side) {
    // Only the sign of side counts, and zero would give a right arrow. The three looks are built
    // from one base name: -1 gives "arrow_left", "arrow_left_correct" and "arrow_left_fail", so
    // the sprites have to keep these suffixes.
    const std::string base = side < 0 ? "arrow_left" : "arrow_right";
    engine::GameObject& arrow = world.Create(side < 0 ? "ArrowLeft" : "ArrowRight", parent);
    auto& image = arrow.Add<engine::Image>(base);
    image.size = {kArrowSize, kArrowSize};
    image.raycastTarget = false;
    auto& button = arrow.Add<WaveButton>();
    button.Side = side;
    button.normalSprite = base;
    button.correctSprite = base + "_correct";
    button.failSprite = base + "_fail";
    return arrow;
}

// ---- the duel's interface ------------------------------------------------------

engine::GameObject& BuildHearts(engine::World& world, engine::GameObject& bossUI, BossPlayer& fighter, int hearts) {
    // Each heart after the first widens the panel by 84. Three hearts give 112 + 168 = 280, and
    // the centre then sits at 30 + 140 = 170, so the left edge stays 30 from the screen's edge
    // whatever the number.
    const float width = 112.0f + 84.0f * float(hearts - 1);
    engine::GameObject& panel =
        Node(world, "Hearts", bossUI, {0.0f, 0.0f}, {30.0f + width * 0.5f, 160.0f}, {width, 84.0f});
    AddImage(world, "HeartsPanel", panel, {}, {width, 84.0f}, "panel_dark");
    for (int i = 0; i < hearts; ++i) {
        // Centres the row on the panel: three hearts land at -84, 0 and 84.
        const Vec2 at{-42.0f * float(hearts - 1) + 84.0f * float(i), 0.0f};
        // The empty heart lies under the full one at the same spot, so it comes into view as soon
        // as the full one is hidden.
        AddImage(world, "HeartSlot" + std::to_string(i + 1), panel, at, {68.0f, 68.0f}, "heart_empty");
        engine::Image& heart = AddImage(world, "Heart" + std::to_string(i + 1), panel, at, {68.0f, 68.0f}, "heart");
        // Icons are added from left to right, and only the full hearts are handed to the fighter;
        // the empty slots stay put.
        fighter.heartIcons.emplace_back(heart.gameObject());
    }
    return panel;
}

// One boss's bar: portrait, name and the health fill; it is the boss's healthBarGo
// and stays hidden until the boss has made its entrance.
void BuildHealthBar(engine::World& world, engine::GameObject& bossUI, BossController& boss, const BossLook& look) {
    // Both bosses' bars get this same place, with the right edge 290 - 250 = 40 from the screen's
    // edge, so they would cover each other if two were active at once.
    engine::GameObject& bar = Node(world, std::string(look.name) + "Health", bossUI, {1.0f, 0.0f},
                                   {-290.0f, 160.0f}, {500.0f, 92.0f});
    AddImage(world, "HealthPanel", bar, {20.0f, 0.0f}, {460.0f, 84.0f}, "panel_dark");
    AddLabel(world, "BossName", bar, {52.0f, -20.0f}, {340.0f, 30.0f}, look.title, 24.0f, kGold,
             engine::TextAlign::Left);
    AddImage(world, "HealthBack", bar, {52.0f, 18.0f}, {340.0f, 30.0f}, "bar");
    // The fill is 10 smaller than its backing in both directions, which leaves a rim of 5 all
    // round; its corner radius of half the height rounds the ends fully.
    engine::Image& fill = AddImage(world, "HealthFill", bar, {52.0f, 18.0f}, {330.0f, 20.0f}, "", look.barColor);
    fill.cornerRadius = 10.0f;
    engine::Image& portrait = AddImage(world, "Avatar", bar, {-210.0f, 0.0f}, {118.0f, 118.0f}, look.portrait);
    // From here on the boss's controller holds its own widgets, which is why the figure has to
    // exist before the bar is built.
    boss.healthImage = fill;
    boss.avatarImage = portrait;
    boss.liveAvatar = look.portrait;
    boss.deadAvatar = "skull";
    boss.healthBarGo = bar;
    bar.SetActive(false);
}

// Builds the panel at the bottom of the screen. Its centre is 86 above the lower edge and it is
// 150 high, so 11 stay free below it.
WaveUI& BuildWaveBar(engine::World& world, engine::GameObject& bossUI) {
    engine::GameObject& root = Node(world, "WaveUI", bossUI, {0.5f, 1.0f}, {0.0f, -86.0f}, kBarPanelSize);
    engine::Image& panel = AddImage(world, "WavePanel", root, {}, kBarPanelSize, "panel_dark");
    panel.gameObject().Add<engine::Outline>(Color(0.0f, 0.0f, 0.0f, 0.45f), Vec2{3.0f, 3.0f});

    // Left empty here: the arrows come from the two templates named below. The row covers y -62 to
    // 22 and the time bar 34 to 58, so the two keep a gap of 12 inside the panel.
    engine::GameObject& content = Node(world, "Content", root, {0.5f, 0.5f}, {0.0f, -20.0f}, {460.0f, kArrowSize});
    content.Add<ArrowRowLayout>().spacing = kArrowSpacing;

    engine::GameObject& timeBar = Node(world, "TimeBar", root, {0.5f, 0.5f}, {0.0f, 46.0f}, kTimeBarSize);
    auto& slider = timeBar.Add<engine::Slider>();
    slider.size = kTimeBarSize;
    slider.fillColor = kGold;

    auto& wave = root.Add<WaveUI>();
    // A wave that can't be loaded is logged and not passed on, so the remaining links are still
    // made and the caller gets a WaveUI either way, though without the loaded wave.
    try {
        wave.bWaveTest = BWave::Load(DuelTuning::kDuelWave);
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
    }
    // Template names, which must match those registered in RegisterBossTemplates.
    wave.leftButton = "Boss/ArrowLeft";
    wave.rightButton = "Boss/ArrowRight";
    wave.content = content;
    wave.slider = slider;
    wave.Speed = DuelTuning::kBarSpeed;
    wave.perfectValue = DuelTuning::kPerfectValue;
    wave.perfectDelta = DuelTuning::kPerfectDelta;
    return wave;
}

void BuildPerfectPopup(engine::World& world, engine::GameObject& bossUI) {
    // Below the boss's health bar and portrait (which end 206 px down), above the figures.
    engine::GameObject& popup = Node(world, "PerfectPopup", bossUI, {0.5f, 0.0f}, {0.0f, 336.0f}, {360.0f, 200.0f});
    // Created first so that it lies behind the label and the digits.
    AddImage(world, "Burst", popup, {0.0f, 10.0f}, {240.0f, 240.0f}, "sunburst", Color(1.0f, 0.85f, 0.3f, 0.55f));
    AddLabel(world, "PerfectLabel", popup, {0.0f, -30.0f}, {360.0f, 64.0f}, "PERFECT", 60.0f, kGold,
             engine::TextAlign::Center);
    engine::GameObject& digits = world.Create("Streak", &popup);
    digits.transform().localPosition = {0.0f, 44.0f};
    auto& number = digits.Add<StageNumber>();
    number.numbers = StageNumber::DigitSprites();
    // Tens on the left, units on the right. Each digit is 44 wide and sits 22 from the centre, so
    // the two meet exactly in the middle.
    number.numberOne = AddImage(world, "Tens", digits, {-22.0f, 0.0f}, {44.0f, 58.0f}, "digit_0");
    number.numberTwo = AddImage(world, "Units", digits, {22.0f, 0.0f}, {44.0f, 58.0f}, "digit_1");
    auto& perfect = popup.Add<PerfectController>();
    perfect.stageNumber = number;
    // Pops in with a little overshoot and is gone as soon as it has settled.
    perfect.scaleDuration = 0.8f;
    perfect.scaleEaseType = engine::Ease::OutBack;
}

// ---- the bosses ----------------------------------------------------------------

BossController& BuildBossFigure(engine::World& world, const BossLook& look) {
    // Made without a parent, so hiding the duel's interface does not hide the figure. Both bosses
    // are placed on the same spot, which is one reason each starts inactive.
    engine::GameObject& object = world.Create(look.name);
    object.transform().localPosition = {DuelTuning::kBossX, kStreetY};
    auto& figure = object.Add<engine::SkeletonAnimation>(look.skeleton);
    figure.sortingLayer = CombatLayers::Figure;
    figure.orderInLayer = CombatLayers::EnemyOrder;

    // As a child of the boss, the shadow moves with it and is switched on and off with it.
    engine::GameObject& shadow = world.Create(std::string(look.name) + "Shadow", &object);
    auto& ellipse = shadow.Add<GroundEllipse>();
    ellipse.radii = {1.9f, 0.42f};
    ellipse.color = Color(0.02f, 0.02f, 0.06f, 0.5f);
    ellipse.sortingLayer = CombatLayers::Shadow;
    ellipse.fadeWith = figure;

    auto& boss = object.Add<BossController>();
    boss.IsBoss1 = look.isBoss1;
    // Both bosses are given the same animation and event names, so each skeleton has to offer the
    // full set. "appear" is used twice, once as an animation and once as an event.
    boss.NormalAttacks = {"attack_1", "attack_2", "attack_3"};
    boss.EndAttack = "finish";
    boss.Deads = {"dead_1", "dead_2"};
    boss.BeHits = {"behit_1", "behit_2"};
    boss.Appear = "appear";
    boss.Standing = "standing";
    boss.AttackEvent = "attack";
    boss.AppearEvent = "appear";
    boss.KillEvent = "kill";
    // The same constant as the figure's x above, so the start position and this value can't drift
    // apart.
    boss.Distance = DuelTuning::kBossX;
    object.Add<DuelCameraTarget>();
    object.SetActive(false);
    return boss;
}

} // namespace

// The builders registered here run only when a template is instantiated. They capture nothing, so
// they remain valid after this function has returned.
void RegisterBossTemplates() {
    engine::Templates::Register("Boss/ArrowLeft", [](engine::World& world, engine::GameObject* parent) -> engine::GameObject& {
        return BuildArrow(world, parent, -1);
    });
    engine::Templates::Register("Boss/ArrowRight", [](engine::World& world, engine::GameObject* parent) -> engine::GameObject& {
        return BuildArrow(world, parent, 1);
    });
    RegisterSprites();
}

// Registration comes before the check, so the templates and portraits exist even when the duel
// itself can't be built.
void BuildDuel(engine::World& world, GamePlayParts& parts) {
    RegisterBossTemplates();
    // Leaving here keeps parts.bossUI unset, and that is what BuildBoss looks at afterwards.
    if (!parts.fighter || !parts.canvas) {
        engine::Log::Error("BuildDuel needs the fighter and the canvas");
        return;
    }
    // Added to the existing fighter object, next to the components it already has, and disabled so
    // that it does not act during the crowd fight.
    auto& fighter = parts.fighter->Add<BossPlayer>();
    fighter.SetEnabled(false);
    parts.bossPlayer = fighter;

    // With a hudRoot the duel's widgets are switched on and off along with it; without one they
    // hang directly on the canvas.
    engine::GameObject& uiParent = parts.hudRoot ? *parts.hudRoot : *parts.canvas;
    engine::GameObject& bossUI = world.Create("bossUI", &uiParent);
    // The root covers the whole canvas with its pivot in the top left corner, so the anchors
    // passed to Node refer to the edges and corners of the screen.
    auto& screen = bossUI.Add<engine::Widget>();
    screen.size = engine::Canvas::kSize;
    screen.pivot = {0.0f, 0.0f};
    bossUI.transform().SetPosition({0.0f, 0.0f});

    for (const BossLook& look : kBosses) {
        BossController& boss = BuildBossFigure(world, look);
        BuildHealthBar(world, bossUI, boss, look);
        parts.bosses.emplace_back(boss);
    }
    BuildHearts(world, bossUI, fighter, parts.duelHearts);
    BuildPerfectPopup(world, bossUI);
    parts.waveUI = BuildWaveBar(world, bossUI);
    // Switching this root on again does not bring up the health bars, since each of them is
    // inactive in its own right.
    bossUI.SetActive(false);
    parts.bossUI = bossUI;
}

void BuildBoss(engine::World& world, GamePlayParts& parts) {
    BuildDuel(world, parts);
    // An unset bossUI means that BuildDuel gave up, so no controller is made that would lack its
    // pieces.
    if (!parts.bossUI) return;
    // Sits on its own object outside bossUI, so it stays active while the interface is hidden.
    auto& controller = world.Create("BossSceneController").Add<BossSceneController>();
    controller.player = parts.bossPlayer;
    controller.bossUI = parts.bossUI;
    controller.bosses = parts.bosses;
    controller.waveUI = parts.waveUI;
    parts.bossSceneController = controller;
}

} // namespace brawler
