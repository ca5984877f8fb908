/*
 * Assembles the main menu in two passes, first the street with its idling fighter and then the
 * interface on one canvas. The interface pass creates the controls, hands them to the two scripts
 * on the "MainMenu" object and calls out to other builders for rewards and services. Creation
 * order doubles as drawing order, so the loading overlay has to stay last. The ads front is added
 * after both passes because its wiring searches the finished world.
 */
#include "game/scenes/MainMenuScene.h"

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "game/art/HudSprites.h"
#include "game/core/SceneNames.h"
#include "game/menu/HomeScripts.h"
#include "game/menu/LoadingOverlay.h"
#include "game/menu/MainMenuUI.h"
#include "game/scenes/MainMenuRewards.h"
#include "game/scenes/MenuServices.h"
#include "game/scenes/StreetStage.h"
#include "game/services/AdsController.h"
#include "game/shop/PlayerDecorator.h"
#include "game/ui/CoinText.h"
#include "game/widgets/HudKit.h"

namespace brawler {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::World;

constexpr float kFighterX = -10.5f;
constexpr float kFighterScale = 1.45f;
// An alpha of 236 out of 255 is about 93 percent, so the menu is barely visible behind the loading
// shade.
constexpr Color kDarkPlate = Color::Rgb8(10, 10, 26, 236);

void BuildStreet(World& world) {
    StreetStage::Build(world);
    const StreetStage::Fighter fighter =
        StreetStage::StandFighter(world, "FighterShadow", "MenuFighter", kFighterX, kFighterScale, 1.7f);
    // The decorator shares the figure's object and also gets the shadow made with it, so both come
    // from the one StandFighter call.
    auto& decorator = fighter.figure->gameObject().Add<PlayerDecorator>();
    decorator.playerSkeAni = *fighter.figure;
    decorator.aniName = "fist_idle";
    decorator.shadow = *fighter.shadow;
}

void BuildTitle(World& world, GameObject& canvas) {
    engine::Text& upper = HudKit::Label(world, canvas, "TitleTop", "TARNWICK", {640.0f, 92.0f}, {900.0f, 90.0f},
                                        70.0f, HudKit::kCream, engine::TextAlign::Center, 6.0f);
    upper.style.outline = Color::Rgb8(60, 20, 20);
    engine::Text& lower = HudKit::Label(world, canvas, "TitleBottom", "BRAWLER", {640.0f, 180.0f},
                                        {1000.0f, 130.0f}, 124.0f, HudKit::kGold, engine::TextAlign::Center, 8.0f);
    lower.style.outline = Color::Rgb8(120, 30, 20);
}

// A round menu button with its name under it.
engine::Button& RoundEntry(World& world, GameObject& canvas, const std::string& name, const std::string& face,
                           const std::string& icon, const std::string& caption, Vec2 position) {
    // The caption is a child of the button and follows it. Its box is 36 high and centred 70
    // below, so it starts at 52, exactly the radius of the 104-unit face. A larger face needs a
    // larger offset.
    engine::Button& button = HudKit::IconButton(world, canvas, name, face, icon, position, 104.0f);
    HudKit::Label(world, button.gameObject(), name + "Label", caption, {0.0f, 70.0f}, {150.0f, 36.0f}, 26.0f);
    return button;
}

GameObject& BuildLockedEndless(World& world, GameObject& canvas, Vec2 position) {
    engine::Button& locked = HudKit::CaptionButton(world, canvas, "arenaLockedButton", "button_grey", "ENDLESS",
                                                   position, {330.0f, 96.0f}, "lock");
    locked.interactable = true; // pressing it gives the touch feedback, and nothing else
    HudKit::Label(world, locked.gameObject(), "UnlockHint", "REACH LEVEL 5", {0.0f, 66.0f}, {330.0f, 34.0f}, 24.0f,
                  Color::Rgb8(214, 220, 236));
    return locked.gameObject();
}

GameObject& BuildLoadingOverlay(World& world, GameObject& canvas) {
    GameObject& root = HudKit::Node(world, canvas, "loadingGo", {640.0f, 360.0f});
    // The shade fills the whole canvas and takes part in hit testing, which is what stops taps
    // from reaching the menu under it.
    HudKit::Plate(world, root, "LoadingShade", kDarkPlate, {}, engine::Canvas::kSize, 0.0f).raycastTarget = true;
    auto& overlay = root.Add<LoadingOverlay>();
    overlay.label = HudKit::Label(world, root, "LoadingText", "LOADING 0%", {0.0f, -50.0f}, {600.0f, 70.0f}, 52.0f);
    HudKit::Picture(world, root, "LoadingTrack", "bar", {0.0f, 40.0f}, {620.0f, 44.0f});
    // The fill is 600 by 26 inside a 620 by 44 track, which leaves a rim of 10 units at the sides
    // and 9 above and below. Change the two sizes together.
    overlay.bar = HudKit::Plate(world, root, "LoadingFill", HudKit::kGold, {0.0f, 40.0f}, {600.0f, 26.0f}, 13.0f);
    return root;
}

void BuildMenuInterface(World& world) {
    // Comes before the first picture is made, since the controls below refer to their art by name.
    HudSprites::Register();
    GameObject& canvas = world.Create("Canvas");
    canvas.Add<engine::Canvas>();

    BuildTitle(world, canvas);
    GameObject& logic = world.Create("MainMenu", &canvas);
    auto& home = logic.Add<HomeScripts>();

    // Mind the names: the object called "endlessButton" is the PLAY entry, and "arenaButton" is
    // the one that reads ENDLESS. MainMenuUI's fields follow the object names, whereas EndlessBtn
    // in HomeScripts means the button that reads ENDLESS.
    engine::Button& play = HudKit::CaptionButton(world, canvas, "endlessButton", "button_green", "PLAY",
                                                 {640.0f, 382.0f}, {380.0f, 124.0f}, "play");
    // A slow breath draws the eye to the main entry.
    engine::Tweens::Scale(play.gameObject(), 1.05f, 0.8f).SetEase(engine::Ease::InOutSine).SetLoops(-1,
                                                                                                  engine::LoopType::Yoyo);
    // One constant for the open and the locked button, so that swapping them does not make the
    // entry jump.
    const Vec2 endlessAt{640.0f, 516.0f};
    engine::Button& endless = HudKit::CaptionButton(world, canvas, "arenaButton", "button_orange", "ENDLESS",
                                                    endlessAt, {330.0f, 96.0f}, "fist");
    GameObject& endlessLocked = BuildLockedEndless(world, canvas, endlessAt);

    // The three round entries stand 126 apart and are 104 wide, which leaves 22 units between
    // their faces.
    engine::Button& shop = RoundEntry(world, canvas, "shopButton", "circle_orange", "shop", "SHOP", {952.0f, 608.0f});
    engine::Button& spin = RoundEntry(world, canvas, "spinButton", "circle_purple", "wheel", "SPIN", {1078.0f, 608.0f});
    engine::Button& ranks =
        RoundEntry(world, canvas, "leaderboardButton", "circle_green", "leaderboard", "RANKS", {1204.0f, 608.0f});

    engine::Image& coins = HudKit::Picture(world, canvas, "CoinBar", "panel_dark", {1130.0f, 52.0f}, {260.0f, 68.0f});
    HudKit::Picture(world, coins.gameObject(), "CoinBarIcon", "coin", {-94.0f, 0.0f}, {58.0f, 58.0f});
    HudKit::Label(world, coins.gameObject(), "CoinBarValue", "0", {30.0f, 0.0f}, {176.0f, 60.0f}, 38.0f,
                  HudKit::kCream, engine::TextAlign::Left)
        .gameObject()
        .Add<CoinText>();

    engine::Text& version = HudKit::Label(world, canvas, "VersionText", "", {180.0f, 700.0f}, {340.0f, 30.0f}, 22.0f,
                                          Color::Rgb8(200, 200, 220), engine::TextAlign::Left, 2.0f);
    engine::Text& test = HudKit::Label(world, canvas, "testGo", "TEST MODE", {640.0f, 690.0f}, {300.0f, 36.0f}, 28.0f,
                                       Color::Rgb8(255, 90, 90));

    // Built before the scripts are wired because MainMenuUI needs the pop-up's root.
    GameObject& rewardPopup = BuildMenuRewards(world, canvas);

    home.EndlessBtn = endless.gameObject();
    home.EndlessLockBtn = endlessLocked;
    home.VersionText = version;
    ranks.onClick.Add(&home, &HomeScripts::ShowLeaderboard);

    // The second script on the same object. It takes the entries that lead away from the menu,
    // while HomeScripts keeps the endless lock, the version line and the leaderboard.
    auto& menu = logic.Add<MainMenuUI>();
    menu.endlessButton = play;
    menu.arenaButton = endless;
    menu.shopButton = shop;
    menu.testGo = test.gameObject();
    menu.rewardUI = rewardPopup;
    spin.onClick.Add(&menu, &MainMenuUI::SpinButtonClicked);
    BuildMenuServices(world, canvas, coins.gameObject());
    // Built last, so it is drawn over every control of the menu and catches every
    // tap meant for one while the next scene loads.
    menu.loadingGo = BuildLoadingOverlay(world, canvas);
}

// The order matters: the ads wiring looks for the video offer in the world, so it finds nothing to
// join unless the interface has been built.
void BuildMainMenu(World& world) {
    BuildStreet(world);
    BuildMenuInterface(world);
    // The banner is shown from HomeScripts' start; the front must exist by then.
    WireMenuRewardsAds(world, world.Create("AdsController").Add<AdsController>());
}

} // namespace

// Passes the builder itself, not a built scene, so the menu's objects are created when the scene
// manager calls it.
void RegisterMainMenuScene() { engine::SceneManager::Register(SceneNames::kMainMenu, BuildMainMenu); }

} // namespace brawler
