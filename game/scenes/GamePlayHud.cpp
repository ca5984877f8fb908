/*
 * Builds the interface of a fight on the canvas and links it together. BuildHud calls one builder
 * per piece and stores the results in GameplayUI and in GamePlayParts, through which the rest of
 * the scene reaches them. The order of the calls is also the stacking order: the street's display
 * comes first, then the level map with its back button, then the dialogs on top. The map and the
 * dialogs are fully wired before they are switched off, and wait inactive until needed. Direct
 * children of the canvas are placed from its top left corner, while the parts of the map count
 * from the screen's centre.
 */
#include "game/scenes/GamePlayHud.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollSnap.h"
#include "game/art/HudSprites.h"
#include "game/core/LevelManager.h"
#include "game/scenes/GamePlayParts.h"
#include "game/scenes/HudPieces.h"
#include "game/ui/CoinText.h"
#include "game/ui/DialogAppearEffect.h"
#include "game/ui/FirstLevelHint.h"
#include "game/ui/GameplayUI.h"
#include "game/ui/LevelLabel.h"
#include "game/ui/LevelUIItem.h"
#include "game/ui/LightSpin.h"
#include "game/ui/LoseDialog.h"
#include "game/ui/MissCue.h"
#include "game/ui/PauseDialog.h"
#include "game/ui/SelectMapDialog.h"
#include "game/ui/SelectMapItem.h"
#include "game/ui/SoulText.h"
#include "game/ui/StackAddGoldController.h"
#include "game/ui/TopUIDrop.h"
#include "game/ui/WinDialog.h"
#include "game/widgets/FlashNote.h"
#include "game/widgets/HudKit.h"

namespace brawler {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::World;

constexpr Vec2 kScreenCentre = HudPieces::kScreenCentre;
constexpr float kTopBarY = HudPieces::kTopBarY;
// Five pages of ten give the map levels 1 to 50.
constexpr int kMapPages = 5;
// Neighbouring nodes are 200 apart, so two normal ones leave 100 of the path visible and a normal
// one beside the boss leaves 200 - 50 - 73 = 77.
constexpr float kNodeSize = 100.0f;
constexpr float kBossNodeSize = 146.0f;
constexpr float kPathWidth = 16.0f;
constexpr Color kPathReached = Color::Rgb8(255, 214, 64);
// Alpha 200 of 255 lets the street show through faintly.
constexpr Color kMapShade = Color::Rgb8(10, 12, 30, 200);

// The display pieces the fight scenes share, by the names this file uses.
using DialogFrame = HudPieces::DialogFrame;
using ResultBody = HudPieces::ResultBody;
// Constant pointers to the shared functions, so they can be called here by their short names. A
// call through a pointer can't use default arguments, so every argument has to be written out.
constexpr auto* TopPill = &HudPieces::TopPill;
constexpr auto* CoinPill = &HudPieces::CoinPill;
constexpr auto* BuildDialogFrame = &HudPieces::BuildDialogFrame;
constexpr auto* BuildResultBody = &HudPieces::BuildResultBody;
constexpr auto* Rays = &HudPieces::Rays;

// Adds the kill count, the level ribbon and the pause button to the bar that HudPieces provides,
// and completes the list of objects that drop in.
TopUIDrop& BuildTopBar(World& world, GameObject& canvas, GameplayUI& ui) {
    const HudPieces::TopBar top = HudPieces::BuildTopBar(world, canvas);
    GameObject& bar = *top.bar;

    // TopPill gives back two things: the pill's object through this pointer, needed for the drop
    // list below, and the component whose object receives SoulText.
    GameObject* kills = nullptr;
    TopPill(world, bar, "KillBar", "skull", {392.0f, kTopBarY}, 196.0f, kills).gameObject().Add<SoulText>();

    engine::Image& levelBand = HudKit::Picture(world, bar, "LevelBar", "ribbon_blue", {640.0f, kTopBarY + 4.0f},
                                               {330.0f, 92.0f});
    HudKit::Label(world, levelBand.gameObject(), "LevelValue", "LEVEL 1", {0.0f, -11.0f}, {240.0f, 60.0f}, 38.0f)
        .gameObject()
        .Add<LevelLabel>();

    engine::Button& pause = HudPieces::PauseButton(world, bar);
    ui.pauseButton = pause;

    // The drop works on this list and not on the bar's children, so a new piece of the bar has to
    // be entered here as well to come in with the others.
    top.drop->tranforms = {*top.coins, *kills, levelBand.gameObject(), pause.gameObject()};
    return *top.drop;
}

// A child of the canvas and not of the bar, 70 below the bar's line, so it takes no part in the
// bar's drop.
engine::Text& BuildCoinPopup(World& world, GameObject& canvas) {
    engine::Text& popup = HudKit::Label(world, canvas, "CoinEffectText", "+0", {150.0f, kTopBarY + 70.0f},
                                        {220.0f, 60.0f}, 48.0f, HudKit::kGold);
    popup.style.outlineWidth = 4.0f;
    return popup;
}

// The first-level hint over the lower street: a pill per half with its arrow, and the
// reach rule between them. Nothing in it catches a tap.
void BuildFirstLevelHint(World& world, GameObject& canvas) {
    // The component sits on the root and the visible parts on a panel below it, so switching off
    // the panel leaves the component active.
    GameObject& root = world.Create("FirstLevelHint", &canvas);
    auto& hint = root.Add<FirstLevelHint>();
    GameObject& panel = HudKit::Node(world, root, "HintPanel", {0.0f, 0.0f});
    hint.panel = panel;
    const Color plate = Color(0.06f, 0.05f, 0.12f, 0.72f);
    // Both pills come from the same code, mirrored: 320 and 960 are the middles of the two screen
    // halves. The arrow goes to the outer end of its pill, and the text moves 26 inwards to make
    // room for it.
    for (const int side : {-1, 1}) {
        const float x = side < 0 ? 320.0f : 960.0f;
        const char* name = side < 0 ? "HintLeft" : "HintRight";
        engine::Image& pill = HudKit::Plate(world, panel, name, plate, {x, 668.0f}, {380.0f, 76.0f}, 38.0f);
        pill.raycastTarget = false;
        HudKit::Picture(world, pill.gameObject(), std::string(name) + "Arrow", side < 0 ? "arrow_left" : "arrow_right",
                        {side < 0 ? -148.0f : 148.0f, 0.0f}, {56.0f, 56.0f})
            .raycastTarget = false;
        HudKit::Label(world, pill.gameObject(), std::string(name) + "Text",
                      side < 0 ? "TAP LEFT HALF" : "TAP RIGHT HALF", {side < 0 ? 26.0f : -26.0f, 2.0f},
                      {260.0f, 44.0f}, 30.0f, Color::White());
    }
    // Covers y 561 to 619, just above the pills, which begin at 668 - 38 = 630.
    engine::Image& rule = HudKit::Plate(world, panel, "HintReach", plate, {640.0f, 590.0f}, {720.0f, 58.0f}, 29.0f);
    rule.raycastTarget = false;
    HudKit::Label(world, rule.gameObject(), "HintReachText", "STRIKE WHEN THE RING UNDER AN ENEMY TURNS WHITE",
                  {0.0f, 2.0f}, {690.0f, 44.0f}, 26.0f, HudKit::kGold);
}

// The "MISS" that a tap at nobody in reach shows beside the fighter.
void BuildMissCue(World& world, GameObject& canvas) {
    GameObject& root = world.Create("MissCue", &canvas);
    auto& cue = root.Add<MissCue>();
    engine::Text& label = HudKit::Label(world, root, "MissLabel", "MISS", {640.0f, 360.0f}, {220.0f, 70.0f}, 54.0f,
                                        Color::White(), engine::TextAlign::Center, 6.0f);
    // White on a deep red rim reads over sky, walls and trees alike.
    label.style.outline = Color::Rgb8(150, 20, 24);
    cue.label = label;
    // Repeats the position the label was built at, so the two have to be changed together.
    cue.origin = {640.0f, 360.0f};
    cue.sideOffset = 110.0f;
}

// The banner is frozen before its animation is set, so "ready" waits at the start until the holder
// of parts.readyBanner lets it run.
GameObject& BuildReadyBanner(World& world, GameObject& canvas) {
    GameObject& banner = world.Create("ReadyBanner", &canvas);
    banner.transform().localPosition = {640.0f, 330.0f};
    auto& graphic = banner.Add<engine::SkeletonGraphic>("Skeletons/ReadyBanner");
    graphic.pixelsPerUnit = 40.0f;
    graphic.freeze = true;
    // Posed at its first frame, where every part is still scaled to nothing.
    graphic.state.SetAnimation("ready", false);
    return banner;
}

// --- The level map -----------------------------------------------------------------

// Where the ten levels of a page sit: a snake of two rows, the boss at its end.
Vec2 NodePosition(int indexOnPage) {
    // Expects 0 to 9. Indices 0 to 4 run left to right from x -400 to 400, and 5 to 9 run back
    // from 400 to -400 in the lower row. Nodes 4 and 5 therefore share x 400, and the path between
    // them goes straight down.
    if (indexOnPage < 5) return {-400.0f + 200.0f * float(indexOnPage), -58.0f};
    return {400.0f - 200.0f * float(indexOnPage - 5), 122.0f};
}

// The path segment that leads from one node to the next, under the nodes.
GameObject& BuildPathSegment(World& world, GameObject& lines, int level, Vec2 from, Vec2 to) {
    // Named after the level it leads to, and placed halfway between the two nodes.
    const Vec2 mid = (from + to) * 0.5f;
    const Vec2 d = to - from;
    GameObject& segment = HudKit::Node(world, lines, "Line_" + std::to_string(level), mid);
    // Segments are only horizontal or vertical, which is enough because neighbours in NodePosition
    // share a row or a column. Level 6 is reached from (400, -58) to (400, 122), giving a bar 16
    // wide and 180 high at (400, 32). A diagonal pair would get a straight bar along its longer
    // axis.
    const bool vertical = std::abs(d.y) > std::abs(d.x);
    const float length = vertical ? std::abs(d.y) : std::abs(d.x);
    engine::Image& image = HudKit::Plate(world, segment, "LineImage", kPathReached, {},
                                         vertical ? Vec2{kPathWidth, length} : Vec2{length, kPathWidth},
                                         kPathWidth * 0.5f);
    // The animated look of a reached segment; the map keeps it switched off.
    auto& animator = image.gameObject().Add<engine::Animator>();
    animator.AddState("Idle");
    animator.AddState("Line");
    return segment;
}

// Makes one node of the map: a button with its number, and the LevelUIItem that knows both looks.
LevelUIItem& BuildLevelButton(World& world, GameObject& grid, int level, Vec2 position) {
    const bool boss = LevelManager::IsBossLevel(level);
    const float size = boss ? kBossNodeSize : kNodeSize;
    engine::Button& button =
        HudKit::Button(world, grid, "Level_" + std::to_string(level), boss ? "boss_node" : "level_node", position,
                       {size, size});
    // Left empty on purpose; the item receives the label through levelText.
    engine::Text& number = HudKit::Label(world, button.gameObject(), "LevelText", "", {0.0f, -2.0f},
                                         {size, size * 0.5f}, 34.0f);
    auto& item = button.gameObject().Add<LevelUIItem>();
    // The button is built with the same picture as completeSprite, so a node looks reached until
    // its item changes the image.
    item.completeSprite = boss ? "boss_node" : "level_node";
    item.lockSprite = boss ? "boss_node_locked" : "level_locked";
    // This is the button's own image, so exchanging the sprite changes the button itself.
    item.stateImage = button.gameObject().Get<engine::Image>();
    item.selectButton = button;
    item.levelText = number;
    return item;
}

// The page counts from 0, and StartLevel takes this page index and not a level number; only the
// names and the title add one.
GameObject& BuildMapPage(World& world, GameObject& content, int page) {
    GameObject& pageObject = world.Create("Page_" + std::to_string(page + 1), &content);
    pageObject.Add<engine::Widget>();
    auto& item = pageObject.Add<SelectMapItem>();
    item.StartLevel = page;

    HudKit::Label(world, pageObject, "WorldTitle", "WORLD " + std::to_string(page + 1), {0.0f, -166.0f},
                  {420.0f, 64.0f}, 46.0f, HudKit::kGold, engine::TextAlign::Center, 4.0f);
    // Lines, glow and grid are created in this order so that the path and the boss's glow lie
    // under the buttons.
    GameObject& lines = HudKit::Node(world, pageObject, "Lines", {});
    // Always placed behind the tenth node, while the larger button depends on IsBossLevel. The two
    // match only as long as the last level of a page is the boss.
    engine::Image& glow = HudKit::Picture(world, pageObject, "BossGlow", "glow", NodePosition(9), {260.0f, 260.0f});
    item.growGo = glow.gameObject();
    GameObject& grid = HudKit::Node(world, pageObject, "LevelGrid", {});
    item.levelGrid = grid;

    for (int i = 0; i < SelectMapDialog::LEVELS_PER_PAGE; ++i) {
        // Levels count from 1 across all pages: page 2 with i 3 gives 2 * 10 + 3 + 1 = 24.
        const int level = page * SelectMapDialog::LEVELS_PER_PAGE + i + 1;
        LevelUIItem& button = BuildLevelButton(world, grid, level, NodePosition(i));
        // The first node of a page has no node before it on that page, so its line stays unset and
        // the path does not cross from page to page.
        if (i > 0) button.line = BuildPathSegment(world, lines, level, NodePosition(i - 1), NodePosition(i));
    }
    return pageObject;
}

// The handler keeps its own copy of the reference and tests it at each click, so a click after the
// view is gone does nothing. The target is not limited here: from page 0 the back arrow asks for
// page -1, and GoToPage has to deal with it.
void BindPageArrow(engine::Button& arrow, const engine::Ref<engine::ScrollSnap>& view, int step) {
    arrow.onClick.Add(&arrow, [view, step] {
        if (view) view->GoToPage(view->CurrentPage() + step);
    });
}

// The answer to a tap on a locked level, on the board's lower edge; every level
// button of the map points at it.
void BuildLockedNote(World& world, GameObject& root) {
    // The board's lower edge is at 40 + 270 = 310, so this plate, from 270 to 330, straddles it.
    engine::Image& plate = HudKit::Picture(world, root, "lockedNote", "panel_dark", {0.0f, 300.0f}, {480.0f, 60.0f});
    plate.raycastTarget = false;
    HudKit::Picture(world, plate.gameObject(), "lockedNoteIcon", "lock", {-196.0f, 0.0f}, {40.0f, 40.0f})
        .raycastTarget = false;
    engine::Text& text = HudKit::Label(world, plate.gameObject(), "lockedNoteText", "", {20.0f, 0.0f},
                                       {400.0f, 48.0f}, 32.0f, HudKit::kCream);
    auto& note = plate.gameObject().Add<FlashNote>();
    note.label = text;
    plate.gameObject().SetActive(false);
    // Collects the level buttons by searching the map, so it reaches only those that exist at this
    // moment; the pages have to be built first.
    std::vector<LevelUIItem*> items;
    root.GetAllInChildren<LevelUIItem>(items);
    for (LevelUIItem* item : items) item->lockedNote = note;
}

SelectMapDialog& BuildMap(World& world, GameObject& canvas) {
    // With the root in the middle of the screen, the offsets below count from the centre, and the
    // shade at 0, 0 covers the canvas exactly.
    GameObject& root = HudKit::Node(world, canvas, "SelectMapDialog", kScreenCentre);
    auto& dialog = root.Add<SelectMapDialog>();
    // The map covers the street and keeps taps on it from reaching the fight.
    HudKit::Plate(world, root, "MapShade", kMapShade, {}, engine::Canvas::kSize, 0.0f).raycastTarget = true;
    HudKit::Picture(world, root, "MapBoard", "panel_dark", {0.0f, 40.0f}, {1110.0f, 540.0f});
    engine::Image& title = HudKit::Picture(world, root, "MapTitle", "ribbon", {0.0f, -268.0f}, {560.0f, 112.0f});
    HudKit::Label(world, title.gameObject(), "MapTitleText", "SELECT LEVEL", {0.0f, -12.0f}, {440.0f, 70.0f}, 48.0f);

    // Shares its centre with the board and is smaller, 1060 by 470 against 1110 by 540, so the
    // pages stay 25 inside it at the sides and 35 above and below.
    GameObject& viewObject = HudKit::Node(world, root, "MapScroll", {0.0f, 40.0f});
    auto& view = viewObject.Add<engine::ScrollSnap>();
    view.size = {1060.0f, 470.0f};
    view.dotsOffset = -18.0f; // inside the board, under the lower row
    GameObject& content = world.Create("Content", &viewObject);
    view.content = content;
    for (int page = 0; page < kMapPages; ++page) BuildMapPage(world, content, page);
    dialog.scrollSnap = view;

    engine::Ref<engine::ScrollSnap> viewRef(view);
    // At 588 from the centre and 84 wide, the arrows reach from 546 to 630. They overlap the
    // board's edge at 555 and end 10 before the edge of the screen.
    BindPageArrow(HudKit::IconButton(world, root, "mapPrevButton", "circle_blue", "back", {-588.0f, 40.0f}, 84.0f),
                  viewRef, -1);
    BindPageArrow(HudKit::IconButton(world, root, "mapNextButton", "circle_blue", "next", {588.0f, 40.0f}, 84.0f),
                  viewRef, 1);
    CoinPill(world, root, "MapCoins", {490.0f, -304.0f}, 236.0f);
    // Comes after the pages for two reasons: it has to find all level buttons, and it has to lie
    // over them.
    BuildLockedNote(world, root);
    root.SetActive(false);
    return dialog;
}


// --- Dialogs -------------------------------------------------------------------------

WinDialog& BuildWinDialog(World& world, GameObject& canvas) {
    const Vec2 panel{600.0f, 440.0f};
    DialogFrame frame = BuildDialogFrame(world, canvas, "WinDialog", "ribbon", "VICTORY!", panel, HudKit::kGold);
    GameObject& content = *frame.content;
    // Goes into the layer behind the panel, ahead of the rays so that it lies under them; the
    // appear effect gets hold of it through lightGo.
    engine::Image& light =
        HudKit::Picture(world, *frame.behind, "Light", "glow", {0.0f, -220.0f}, {520.0f, 520.0f});
    frame.effect->lightGo = light.gameObject();
    Rays(world, *frame.behind, {0.0f, -214.0f}, 470.0f);
    // Stars at x -118, 0 and 118, with the middle one larger and 18 higher than its neighbours.
    for (int i = 0; i < 3; ++i) {
        const float x = -118.0f + 118.0f * float(i);
        const float size = i == 1 ? 96.0f : 74.0f;
        HudKit::Picture(world, content, "Star" + std::to_string(i + 1), "star", {x, i == 1 ? -322.0f : -304.0f},
                        {size, size});
    }
    auto& dialog = frame.root->Add<WinDialog>();
    const ResultBody body =
        BuildResultBody(world, content, -70.0f, "x2CoinButton", {0.0f, 52.0f}, 160.0f, "nextButton", "NEXT", "play");
    // The member pointers tell Attach which of the dialog's fields take the two buttons, so one
    // result body can serve dialogs that name their buttons differently.
    HudPieces::Attach(dialog, body, &WinDialog::x2CoinButton, &WinDialog::nextButton);
    frame.root->SetActive(false);
    return dialog;
}

// Same panel size and body layout as the win dialog, without the light, rays and stars, and with
// the buttons bound to this dialog's own fields.
LoseDialog& BuildLoseDialog(World& world, GameObject& canvas) {
    const Vec2 panel{600.0f, 440.0f};
    DialogFrame frame =
        BuildDialogFrame(world, canvas, "LoseDialog", "ribbon_grey", "DEFEATED", panel, HudKit::kCream);
    GameObject& content = *frame.content;
    auto& dialog = frame.root->Add<LoseDialog>();
    const ResultBody body = BuildResultBody(world, content, -70.0f, "moreCoinButton", {0.0f, 52.0f}, 160.0f,
                                            "refreshButton", "RETRY", "refresh");
    HudPieces::Attach(dialog, body, &LoseDialog::moreCoinButton, &LoseDialog::refreshButton);
    frame.root->SetActive(false);
    return dialog;
}


// The shared pause frame supplies the dialog and its content; this fight adds the quit button, in
// the same size as the one passed to the frame, and the countdown.
PauseDialog& BuildPauseDialog(World& world, GameObject& canvas) {
    PauseDialog& dialog =
        HudPieces::BuildPauseFrame(world, canvas, {480.0f, 360.0f}, {0.0f, -14.0f}, {310.0f, 96.0f});
    dialog.resetButton = HudKit::CaptionButton(world, *dialog.content, "resetButton", "button_red", "QUIT",
                                               {0.0f, 104.0f}, {310.0f, 96.0f}, "home");
    dialog.gameObject().SetActive(false);
    // The 3-2-1 after resume, big over the street and out of the way of the taps.
    GameObject& count = world.Create("ResumeCountdown", &canvas);
    // Hung on the canvas and not on the dialog, because it has to be visible when the dialog is
    // already switched off and would disappear along with it.
    count.transform().localPosition = {640.0f, 300.0f};
    dialog.resumeCountdown = count.Add<ResumeCountdown>();
    dialog.resumeCountdown->label =
        HudKit::Label(world, count, "resumeCountdownLabel", "3", {0.0f, 0.0f}, {240.0f, 200.0f}, 150.0f,
                      HudKit::kGold, engine::TextAlign::Center, 6.0f);
    count.SetActive(false);
    return dialog;
}

} // namespace

// Without a canvas nothing is built, and the fields of parts that belong to the display stay as
// they were.
void BuildHud(World& world, GamePlayParts& parts) {
    if (!parts.canvas) return;
    // Comes first, since the builders below refer to their pictures by sprite name.
    HudSprites::Register();
    GameObject& canvas = *parts.canvas;

    // Stays empty here. BuildDuel hangs its interface on it, and because it is created before
    // everything else, the duel's widgets lie under the top bar, the map and the dialogs.
    GameObject& hudRoot = world.Create("HudRoot", &canvas);
    parts.hudRoot = hudRoot;

    GameObject& uiObject = world.Create("GameplayUI", &canvas);
    auto& ui = uiObject.Add<GameplayUI>();
    parts.topBar = BuildTopBar(world, canvas, ui);
    ui.coinEffectText = BuildCoinPopup(world, canvas);
    world.Create("StackAddGoldController", &canvas).Add<StackAddGoldController>();
    parts.readyBanner = BuildReadyBanner(world, canvas);
    BuildFirstLevelHint(world, canvas);
    BuildMissCue(world, canvas);

    ui.selectMapDialog = BuildMap(world, canvas);
    // Created after the map, whose shade covers the whole canvas and catches taps; an earlier
    // button would lie under the shade and could not be pressed.
    engine::Button& back = HudKit::IconButton(world, canvas, "backButton", "circle_red", "home", {70.0f, 66.0f}, 92.0f);
    // Escape pauses a fight; it does not leave it.
    back.backsOut = false;
    ui.backButtonGo = back.gameObject();

    // The dialogs come last so that they lie over the map and the back button.
    ui.winDialog = BuildWinDialog(world, canvas);
    ui.loseDialog = BuildLoseDialog(world, canvas);
    ui.pauseDialog = BuildPauseDialog(world, canvas);
    parts.gameplayUI = ui;
}

} // namespace brawler
