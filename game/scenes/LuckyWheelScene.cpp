/*
 * Builds the lucky wheel scene and registers its builder under the scene's name. The sector table
 * drives both the look and the prizes: each entry becomes a wedge with an icon and a SpinItem,
 * which is added to the SpinController's list. The builder then gives the controller the turning
 * object, the spin button with its label, and the hidden gift dialog. Objects are created from
 * back to front, since later siblings are drawn on top.
 */
#include "game/scenes/LuckyWheelScene.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "game/art/HudSprites.h"
#include "game/core/SceneNames.h"
#include "game/menu/SpinController.h"
#include "game/menu/SpinGiftDialog.h"
#include "game/menu/SpinItem.h"
#include "game/services/AdsController.h"
#include "game/ui/CoinText.h"
#include "game/ui/LightSpin.h"
#include "game/ui/WheelSprites.h"
#include "game/widgets/HudKit.h"

namespace brawler {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::World;

// The wheel with its rim and shadow ends above the banner strip's top edge, so the
// banner that stays up from the menu covers none of it.
constexpr Vec2 kWheelCenter{520.0f, 360.0f};
// The rim is 40 wider than this and ends at y 620; the shadow is 30 wider but sits 14 lower, so it
// reaches furthest, to y 629. Check that edge against the banner when changing the size.
constexpr float kWheelDiameter = 480.0f;
// Icons are centred 0.32 of the diameter from the hub, at 153.6, so along the radius they cover
// about 102 to 206 of the wheel's 240.
constexpr float kIconSize = 104.0f;

// One slice of the wheel. Its place in the table sets its angle, and its type selects the icon, so
// the picture and the prize cannot drift apart.
struct Sector {
    SpinItemType type;
    Color colour;
};

// Neighbours never share a colour; the two blanks sit apart.
constexpr std::array<Sector, 8> kSectors{{
    {SpinItemType::Coin50, Color::Rgb8(232, 64, 66)},
    {SpinItemType::Coin100, Color::Rgb8(255, 150, 40)},
    {SpinItemType::Lucky, Color::Rgb8(58, 144, 240)},
    {SpinItemType::Coin150, Color::Rgb8(150, 92, 220)},
    {SpinItemType::Coin50, Color::Rgb8(76, 196, 84)},
    {SpinItemType::Coin200, Color::Rgb8(232, 64, 66)},
    {SpinItemType::NoAds3Day, Color::Rgb8(255, 150, 40)},
    {SpinItemType::Coin100, Color::Rgb8(58, 144, 240)},
}};

// Coin prizes share the default branch and differ by the amount in the sprite name: an amount of
// 50 gives "wheel_prize_50". A new type that pays no coins needs its own case, and a new amount
// needs a sprite of that name.
std::string IconOf(SpinItemType type) {
    switch (type) {
    case SpinItemType::Lucky: return "wheel_clover";
    case SpinItemType::NoAds3Day: return "wheel_noads";
    default: return "wheel_prize_" + std::to_string(SpinItemCoins(type));
    }
}

// Called before anything else is put on the canvas, so all of this lies behind the wheel and the
// buttons. The backdrop and the rays do not take part in raycasts.
void BuildBackground(World& world, GameObject& canvas) {
    HudKit::Plate(world, canvas, "WheelBackdrop", Color::Rgb8(44, 26, 92), engine::Canvas::kSize * 0.5f,
                  engine::Canvas::kSize, 0.0f)
        .raycastTarget = false;
    // The rays are centred on the wheel and reach x 1070, under the title, which is why they are
    // faint and made before it.
    engine::Image& rays = HudKit::Picture(world, canvas, "WheelRays", "sunburst", kWheelCenter, {1100.0f, 1100.0f},
                                          Color(1.0f, 0.75f, 0.95f, 0.3f));
    rays.raycastTarget = false;
    rays.gameObject().Add<LightSpin>().degreesPerSecond = 10.0f;
    engine::Text& title = HudKit::Label(world, canvas, "WheelTitle", "LUCKY WHEEL", {1050.0f, 200.0f},
                                        {430.0f, 80.0f}, 54.0f, HudKit::kGold, engine::TextAlign::Center, 6.0f);
    title.style.outline = Color::Rgb8(120, 30, 20);
    HudKit::Label(world, canvas, "WheelHint", "ONE FREE SPIN A DAY", {1050.0f, 258.0f}, {430.0f, 40.0f}, 26.0f,
                  HudKit::kCream);
}

// The wheel and its sectors; returns the turning object.
GameObject& BuildWheel(World& world, GameObject& canvas, SpinController& spin) {
    // The shadow is the hub's picture, enlarged and tinted almost black. Like the rim, hub and
    // pointer it hangs on the canvas and not on the wheel, so it stays still while the sectors
    // turn.
    HudKit::Picture(world, canvas, "WheelShadow", "wheel_hub", kWheelCenter + Vec2{0.0f, 14.0f},
                    {kWheelDiameter + 30.0f, kWheelDiameter + 30.0f}, Color(0.0f, 0.0f, 0.05f, 0.45f))
        .raycastTarget = false;
    GameObject& wheel = HudKit::Node(world, canvas, "wheelTransform", kWheelCenter);
    for (std::size_t i = 0; i < kSectors.size(); ++i) {
        const Sector& s = kSectors[i];
        GameObject& sector = HudKit::Node(world, wheel, "Sector" + std::to_string(i), {});
        // The step of 45 degrees fits exactly eight sectors; another table size needs 360 divided
        // by the count. Entry 0 points straight up at the pointer, and entry 2, the Lucky one, is
        // turned by 90 degrees.
        sector.transform().localRotation = 45.0f * float(i);
        HudKit::Picture(world, sector, "Wedge", "wheel_sector", {}, {kWheelDiameter, kWheelDiameter}, s.colour)
            .raycastTarget = false;
        // The offset is local to the sector, so the sector's rotation carries the icon to its own
        // wedge and also tilts it.
        engine::Image& icon = HudKit::Picture(world, sector, "Icon", IconOf(s.type), {0.0f, -kWheelDiameter * 0.32f},
                                              {kIconSize, kIconSize});
        icon.raycastTarget = false;
        auto& item = sector.Add<SpinItem>();
        item.Type = s.type;
        item.spinIcon = icon;
        // Items are appended in table order, so wheelItems[i] is the sector turned by 45 * i
        // degrees. Sorting or skipping entries would break that match.
        spin.wheelItems.emplace_back(item);
    }
    // Made after the sectors so that it covers the outer ends of the wedges; the hub does the same
    // for their tips in the middle.
    HudKit::Picture(world, canvas, "WheelRim", "wheel_rim", kWheelCenter, {kWheelDiameter + 40.0f, kWheelDiameter + 40.0f})
        .raycastTarget = false;
    HudKit::Picture(world, canvas, "WheelHub", "wheel_hub", kWheelCenter, {96.0f, 96.0f}).raycastTarget = false;
    HudKit::Picture(world, canvas, "WheelPointer", "wheel_pointer",
                    kWheelCenter - Vec2{0.0f, kWheelDiameter * 0.5f + 6.0f}, {72.0f, 90.0f})
        .raycastTarget = false;
    return wheel;
}

// The component sits on the overlay root while its content is the panel alone. The dim and the
// rays are siblings of the panel, so scaling the card does not affect them.
SpinGiftDialog& BuildGiftDialog(World& world, GameObject& canvas) {
    // The card that scales in carries the dialog's name, so its OK reads SpinGiftDialog/okButton.
    GameObject& root = HudKit::Node(world, canvas, "SpinGiftOverlay", engine::Canvas::kSize * 0.5f);
    HudKit::Picture(world, root, "SpinGiftDim", "screen_dim", {}, engine::Canvas::kSize, Color(1, 1, 1, 0.72f));
    engine::Image& rays = HudKit::Picture(world, root, "SpinGiftRays", "sunburst", {0.0f, -40.0f}, {760.0f, 760.0f});
    rays.raycastTarget = false;
    rays.gameObject().Add<LightSpin>();
    engine::Image& panel = HudKit::Picture(world, root, "SpinGiftDialog", "panel", {}, {520.0f, 420.0f});
    GameObject& content = panel.gameObject();
    // The card starts at three tenths of its size, so the 520 by 420 panel first measures 156 by
    // 126.
    content.transform().localScale = {0.3f, 0.3f};
    engine::Image& ribbon = HudKit::Picture(world, content, "SpinGiftRibbon", "ribbon", {0.0f, -200.0f}, {440.0f, 90.0f});
    HudKit::Label(world, ribbon.gameObject(), "SpinGiftTitle", "YOU WON", {0.0f, -8.0f}, {400.0f, 60.0f}, 44.0f);
    // The coin picture and the empty text below are starting values; the dialog receives
    // references to both.
    engine::Image& icon = HudKit::Picture(world, content, "iconImage", "coin", {0.0f, -48.0f}, {150.0f, 150.0f});
    engine::Text& text = HudKit::Label(world, content, "descriptionText", "", {0.0f, 64.0f}, {480.0f, 56.0f}, 42.0f,
                                       HudKit::kInk, engine::TextAlign::Center, 0.0f);
    engine::Button& ok = HudKit::CaptionButton(world, content, "okButton", "button_green", "OK", {0.0f, 150.0f},
                                               {240.0f, 92.0f});
    auto& dialog = root.Add<SpinGiftDialog>();
    dialog.content = content;
    dialog.iconImage = icon;
    dialog.descriptionText = text;
    dialog.okButton = ok;
    // Deactivated only once the dialog's fields are filled in, so the overlay starts hidden but
    // complete.
    root.SetActive(false);
    return dialog;
}

// The sprite sets are registered first because everything after this refers to pictures by name.
// The SpinController's fields may be filled in any order, but all must be set before this function
// returns.
void BuildLuckyWheel(World& world) {
    HudSprites::Register();
    WheelSprites::Register();
    GameObject& camera = world.Create("Main Camera");
    auto& view = camera.Add<engine::Camera>();
    view.halfHeight = 10.0f;
    view.background = Color::Rgb8(34, 20, 70);

    GameObject& canvas = world.Create("Canvas");
    canvas.Add<engine::Canvas>();
    BuildBackground(world, canvas);

    GameObject& logic = world.Create("SpinController", &canvas);
    // The controller wakes when the builder returns, with its fields filled in.
    auto& spin = logic.Add<SpinController>();
    GameObject& wheel = BuildWheel(world, canvas, spin);
    spin.wheelTransform = wheel;

    // The scale tween below takes the width from 320 to about 333 and back, 0.7 seconds each way,
    // and repeats without end.
    engine::Button& spinButton = HudKit::CaptionButton(world, canvas, "spinButton", "button_green", "SPIN",
                                                       {1050.0f, 420.0f}, {320.0f, 120.0f});
    // A slow breath invites the spin.
    engine::Tweens::Scale(spinButton.gameObject(), 1.04f, 0.7f)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
    spin.spinButton = spinButton;
    // The caption is looked up by the button's name plus "Caption". If the button is renamed and
    // this string is not, spinLabel stays unset without any error here.
    if (GameObject* caption = spinButton.gameObject().FindChild("spinButtonCaption"))
        spin.spinLabel = caption->Get<engine::Text>();

    engine::Button& back = HudKit::IconButton(world, canvas, "backButton", "circle_orange", "back", {70.0f, 64.0f}, 96.0f);

    // Uses the same layout as HudPieces::TopPill at a width of 260: icon at -94, label 176 wide.
    // The right edge lies at 1260, 20 inside the canvas.
    engine::Image& coins = HudKit::Picture(world, canvas, "CoinBar", "panel_dark", {1130.0f, 52.0f}, {260.0f, 68.0f});
    HudKit::Picture(world, coins.gameObject(), "CoinBarIcon", "coin", {-94.0f, 0.0f}, {58.0f, 58.0f});
    HudKit::Label(world, coins.gameObject(), "CoinBarValue", "0", {30.0f, 0.0f}, {176.0f, 60.0f}, 38.0f,
                  HudKit::kCream, engine::TextAlign::Left)
        .gameObject()
        .Add<CoinText>();

    // Built after every other piece on the canvas, so the overlay is drawn above the wheel and
    // both buttons.
    spin.spinGiftDialog = BuildGiftDialog(world, canvas);
    back.onClick.Add(&spin, &SpinController::Back);
    // The ads object is created at the top level of the world, as it has nothing to draw on the
    // canvas.
    world.Create("AdsController").Add<AdsController>();
}

} // namespace

void RegisterLuckyWheelScene() { engine::SceneManager::Register(SceneNames::kLuckyWheel, BuildLuckyWheel); }

} // namespace brawler
