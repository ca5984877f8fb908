/*
 * Builds the shop: a fighter preview on the street at the left and three tabbed pages of cards at
 * the right. Sprites and card templates are registered before any page that names them. The
 * scripts that run the shop share one "Shop" object, and the builders fill in their references as
 * the matching controls are made. The coin pack panel made with the top bar is passed on to the
 * purchase dialog, so a player short of coins can open it from there.
 */
#include "game/scenes/ShopScene.h"

#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollSnap.h"
#include "game/art/HudSprites.h"
#include "game/core/SceneNames.h"
#include "game/scenes/CoinPackShelf.h"
#include "game/scenes/ShopTemplates.h"
#include "game/scenes/StreetStage.h"
#include "game/shop/BuyYesNoDialog.h"
#include "game/shop/PlayerShop.h"
#include "game/shop/SetSkeColor.h"
#include "game/shop/ShopSceneController.h"
#include "game/shop/ShopSprites.h"
#include "game/shop/SkillManager.h"
#include "game/shop/SkillSlotsOpener.h"
#include "game/shop/SkillTab.h"
#include "game/shop/SkinManager.h"
#include "game/shop/SkinTab.h"
#include "game/shop/TabShopController.h"
#include "game/shop/WeaponManager.h"
#include "game/shop/WeaponTab.h"
#include "game/ui/CoinPackPanel.h"
#include "game/ui/CoinText.h"
#include "game/widgets/FlashNote.h"
#include "game/widgets/HudKit.h"

namespace brawler {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::World;

constexpr float kStreetY = StreetStage::kStreetY;
// The preview stands left of the cards, in the strip of street they leave free.
constexpr float kPreviewX = -11.6f;
constexpr float kPreviewScale = 1.5f;
// The cards' scroll view: right of the preview, under the tabs.
constexpr Vec2 kViewCentre{830.0f, 416.0f};
// Around the centre above, this covers x from 400 to 1260 and y from 200 to 632. Tabs, arrows and
// the slots button are all placed outside that area.
constexpr Vec2 kViewSize{860.0f, 432.0f};
// Four cards to a page, listed row by row from the top left. Each cell is a quarter of the view,
// 430 by 216, so the centres lie at plus or minus 215 and 108. These numbers do not follow
// kViewSize by themselves.
const std::vector<Vec2> kCells{{-215.0f, -108.0f}, {215.0f, -108.0f}, {-215.0f, 108.0f}, {215.0f, 108.0f}};
constexpr Color kShade = Color::Rgb8(10, 10, 26, 150);

void BuildStreet(World& world, PlayerShop& preview) {
    StreetStage::Build(world);

    // A rival waits in the dark behind the fighter, all in shadow.
    GameObject& rival = world.Create("Rival");
    // 3.4 units left of the preview puts the rival at x = -15. The smaller scale, the lower
    // sorting layer and the dark tint together make it read as further away.
    rival.transform().localPosition = {kPreviewX - 3.4f, kStreetY + 0.9f};
    rival.transform().localScale = {0.72f, 0.72f};
    auto& rivalFigure = rival.Add<engine::SkeletonAnimation>("Skeletons/Boss01");
    rivalFigure.skeleton.flipX = true;
    rivalFigure.sortingLayer = -1;
    rivalFigure.state.SetAnimation("standing", true);
    rival.Add<SetSkeColor>().startColor = Color(0.1f, 0.09f, 0.24f, 0.6f);

    const StreetStage::Fighter fighter =
        StreetStage::StandFighter(world, "PreviewShadow", "PlayerShop", kPreviewX, kPreviewScale, 1.8f);
    // The figure belongs to the street, but the script that changes its look sits on the "Shop"
    // object, so it is reached through this reference.
    preview.skeAni = *fighter.figure;
    preview.usingUI = false;
}

engine::Button& Tab(World& world, GameObject& canvas, int index, const std::string& caption, const std::string& icon) {
    // The middle tab is centred over the view: indexes 0, 1 and 2 give x = 544, 830 and 1116. With
    // a width of 272 and a step of 286 there are 14 units between tabs. A fourth tab would break
    // the centring.
    const Vec2 at{kViewCentre.x + (float(index) - 1.0f) * 286.0f, 146.0f};
    return HudKit::CaptionButton(world, canvas, "tab" + std::to_string(index), "button_blue", caption, at,
                                 {272.0f, 78.0f}, icon);
}

void BindPageArrow(engine::Button& arrow, engine::ScrollSnap& view, int step) {
    // The handler outlives this function, so it keeps a Ref and tests it on each press instead of
    // holding on to the parameter. The target page is worked out at press time from the page then
    // showing.
    engine::Ref<engine::ScrollSnap> target(view);
    arrow.onClick.Add(&arrow, [target, step] {
        if (target) target->GoToPage(target->CurrentPage() + step);
    });
}

// A tab page: the scroll view of cards with its page arrows.
template <class TabKind>
GameObject& Page(World& world, GameObject& canvas, const std::string& name, const std::string& entry) {
    // Pages are positioned by their centre, so everything inside is placed relative to
    // kViewCentre. TabKind can be any component that has the entryTemplate, content, scroll and
    // cells fields set below.
    GameObject& page = HudKit::Node(world, canvas, name, kViewCentre);
    GameObject& viewObject = HudKit::Node(world, page, "Scroll", {});
    auto& view = viewObject.Add<engine::ScrollSnap>();
    view.size = kViewSize;
    GameObject& content = world.Create("Content", &viewObject);
    // View and tab must be given the same content object: the cards the tab puts there are the
    // ones the view scrolls.
    view.content = content;
    auto& tab = page.Add<TabKind>();
    tab.entryTemplate = entry;
    tab.content = content;
    tab.scroll = view;
    tab.cells = kCells;
    // 216 + 30 = 246 below the centre, which is y = 662 on the canvas, just under the view's lower
    // edge at 632.
    const float arrowsY = kViewSize.y * 0.5f + 30.0f;
    BindPageArrow(HudKit::IconButton(world, page, name + "Prev", "circle_blue", "back",
                                     {-kViewSize.x * 0.5f + 40.0f, arrowsY}, 64.0f),
                  view, -1);
    BindPageArrow(HudKit::IconButton(world, page, name + "Next", "circle_blue", "next",
                                     {kViewSize.x * 0.5f - 40.0f, arrowsY}, 64.0f),
                  view, 1);
    return page;
}

// The answer to a buy the balance cannot pay: a red line in the panel, and the way
// to the coin packs under it.
void BuildShortAnswer(World& world, GameObject& root, BuyYesNoDialog& dialog, CoinPackPanel& packs) {
    engine::Text& note = HudKit::Label(world, root, "shortNote", "", {0.0f, 8.0f}, {520.0f, 36.0f}, 30.0f,
                                       Color::Rgb8(255, 86, 70), engine::TextAlign::Center, 3.0f);
    note.style.outline = Color::Rgb8(90, 10, 10);
    auto& flash = note.gameObject().Add<FlashNote>();
    flash.label = note;
    // The note and the button below both start hidden, and the dialog holds references to them so
    // that it can bring them up when a purchase falls short.
    note.gameObject().SetActive(false);
    dialog.shortNote = flash;
    // The panel's lower edge is at 170 and this button's top at 234 - 42 = 192, so it hangs below
    // the panel and does not crowd CANCEL and the buy button.
    engine::Button& more = HudKit::CaptionButton(world, root, "getCoinsButton", "button_orange", "GET COINS",
                                                 {0.0f, 234.0f}, {300.0f, 84.0f}, "coin");
    engine::Ref<CoinPackPanel> panel(packs);
    more.onClick.Add(&more, [panel] {
        if (panel) panel->Show();
    });
    more.gameObject().SetActive(false);
    dialog.coinPackButton = more;
}

// The parts are created from back to front: dimmer, panel, ribbon, texts and then buttons. Putting
// the dimmer later would lay it over the dialog itself.
BuyYesNoDialog& BuildConfirmation(World& world, GameObject& canvas, CoinPackPanel& packs) {
    GameObject& root = HudKit::Node(world, canvas, "BuyYesNoDialog", {640.0f, 360.0f});
    engine::Image& dim = HudKit::Picture(world, root, "BlackScreen", "screen_dim", {}, engine::Canvas::kSize,
                                         Color(1.0f, 1.0f, 1.0f, 0.6f));
    // The dimmer catches taps across the whole canvas, so cards and tabs cannot be pressed while
    // the question is open.
    dim.raycastTarget = true;
    HudKit::Picture(world, root, "Panel", "panel", {0.0f, 0.0f}, {600.0f, 340.0f});
    // Centred on the panel's top edge, 340 / 2 = 170 above the middle, so half of the ribbon
    // stands out over it.
    engine::Image& ribbon = HudKit::Picture(world, root, "Title", "ribbon", {0.0f, -170.0f}, {480.0f, 104.0f});
    HudKit::Label(world, ribbon.gameObject(), "TitleText", "UNLOCK?", {0.0f, -12.0f}, {380.0f, 64.0f}, 46.0f);
    HudKit::Label(world, root, "Question", "BUY THIS FOR", {0.0f, -40.0f}, {520.0f, 50.0f}, 38.0f, HudKit::kInk,
                  engine::TextAlign::Center, 0.0f);
    auto& dialog = root.Add<BuyYesNoDialog>();
    dialog.cancelButton =
        HudKit::CaptionButton(world, root, "cancelButton", "button_red", "CANCEL", {-136.0f, 78.0f}, {236.0f, 92.0f});
    dialog.buyButton =
        HudKit::CaptionButton(world, root, "buyButton", "button_green", "00000", {136.0f, 78.0f}, {236.0f, 92.0f}, "coin");
    BuildShortAnswer(world, root, dialog, packs);
    // Hidden last, once the dialog has its buttons and its short-of-coins answer.
    root.SetActive(false);
    return dialog;
}

// Gives the shop controller its back button and returns the coin pack panel, which the purchase
// dialog needs later.
CoinPackPanel& BuildTopBar(World& world, GameObject& canvas, ShopSceneController& shop) {
    HudKit::Plate(world, canvas, "TopShade", kShade, {640.0f, 56.0f}, {1280.0f, 112.0f}, 0.0f);
    shop.backButton = HudKit::IconButton(world, canvas, "backButton", "circle_blue", "back", {70.0f, 58.0f}, 92.0f);
    engine::Text& title = HudKit::Label(world, canvas, "Title", "SHOP", {640.0f, 58.0f}, {500.0f, 90.0f}, 68.0f,
                                        HudKit::kGold, engine::TextAlign::Center, 6.0f);
    title.style.outline = Color::Rgb8(120, 30, 20);
    engine::Image& coins = HudKit::Picture(world, canvas, "CoinBar", "panel_dark", {1130.0f, 58.0f}, {260.0f, 68.0f});
    HudKit::Picture(world, coins.gameObject(), "CoinBarIcon", "coin", {-94.0f, 0.0f}, {58.0f, 58.0f});
    HudKit::Label(world, coins.gameObject(), "CoinBarValue", "0", {30.0f, 0.0f}, {176.0f, 60.0f}, 38.0f,
                  HudKit::kCream, engine::TextAlign::Left)
        .gameObject()
        .Add<CoinText>();
    return BuildCoinPackShelf(world, coins.gameObject());
}

// Registration comes first, then the preview, the top bar, the pages and the tabs. The dialog is
// built at the end, so it is drawn over all of them.
void BuildShop(World& world) {
    HudSprites::Register();
    ShopSprites::Register(WeaponManager::Instance(), SkinManager::Instance(), SkillManager::Instance());
    RegisterShopTemplates();

    GameObject& logic = world.Create("Shop");
    auto& preview = logic.Add<PlayerShop>();
    BuildStreet(world, preview);

    GameObject& canvas = world.Create("Canvas");
    canvas.Add<engine::Canvas>();
    auto& shop = logic.Add<ShopSceneController>();
    CoinPackPanel& packs = BuildTopBar(world, canvas, shop);

    // The three pages lie on the same spot, so the tab controller has to keep just one of them
    // showing.
    GameObject& weapons = Page<WeaponTab>(world, canvas, "WeaponTab", "Shop/WeaponEntry");
    GameObject& skins = Page<SkinTab>(world, canvas, "SkinTab", "Shop/SkinEntry");
    GameObject& skills = Page<SkillTab>(world, canvas, "SkillTab", "Shop/SkillEntry");

    // Where a player looks for skills: under the fighter, while the skill tab shows.
    engine::Button& slots = HudKit::CaptionButton(world, skills, "slotsButton", "button_purple", "SLOTS",
                                                  Vec2{200.0f, 662.0f} - kViewCentre, {250.0f, 84.0f}, "star");
    // The slots button is a child of the skill page and is hidden along with it. Its position is
    // converted to the page's own space: (200, 662) less the view's centre is (-630, 246).
    auto& opener = skills.Add<SkillSlotsOpener>();
    opener.slotsButton = slots;
    // The opener gets the canvas, not the skill page, so what it opens is not tied to the page's
    // place or size.
    opener.parent = canvas;

    auto& tabs = logic.Add<TabShopController>();
    // The lists here run in parallel: entry 0 is weapons, 1 skins and 2 skills in each of them. A
    // new tab needs an entry at the same index in all four.
    tabs.tabs = {weapons, skins, skills};
    tabs.buttons = {Tab(world, canvas, 0, "WEAPONS", "sword"), Tab(world, canvas, 1, "SKINS", "star"),
                    Tab(world, canvas, 2, "SKILLS", "fist")};
    tabs.activeButtonImages = {"button_orange", "button_orange", "button_orange"};
    tabs.disableButtonImages = {"button_blue", "button_blue", "button_blue"};

    shop.buyYesNoDialog = BuildConfirmation(world, canvas, packs);
}

} // namespace

// Hands over the builder, so each load of the shop sets its objects up afresh.
void RegisterShopScene() { engine::SceneManager::Register(SceneNames::kShop, BuildShop); }

} // namespace brawler
