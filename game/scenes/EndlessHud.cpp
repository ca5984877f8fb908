/*
 * Assembles the display that both endless scenes share and gathers the references the scene has to
 * wire. BuildEndlessHud creates the EndlessUI first, because the top bar and the pause dialog
 * store their buttons in it as they are built. The two dialogs come last, so they draw over the
 * bar, and are then linked to the EndlessUI. The widgets return to the caller in EndlessHudParts,
 * while the duel container goes back through parts.hudRoot.
 */
#include "game/scenes/EndlessHud.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/art/HudSprites.h"
#include "game/endless/EndlessDialog.h"
#include "game/endless/EndlessUI.h"
#include "game/scenes/GamePlayParts.h"
#include "game/scenes/HudPieces.h"
#include "game/ui/DialogAppearEffect.h"
#include "game/ui/PauseDialog.h"
#include "game/ui/StackAddGoldController.h"
#include "game/ui/TopUIDrop.h"
#include "game/widgets/HudKit.h"

namespace brawler {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::World;

constexpr float kTopBarY = HudPieces::kTopBarY;

void BuildTopBar(World& world, GameObject& canvas, EndlessHudParts& hud, EndlessUI& ui) {
    const HudPieces::TopBar top = HudPieces::BuildTopBar(world, canvas);
    GameObject& bar = *top.bar;

    // The wave number, large in the middle: the one figure a player looks for.
    engine::Image& band =
        HudKit::Picture(world, bar, "WaveBar", "ribbon", {640.0f, kTopBarY + 4.0f}, {360.0f, 100.0f});
    // The text is a child of the ribbon, so it moves along when the bar slides. It starts blank;
    // the scene passes hud.waveText to its controller.
    engine::Text& wave = HudKit::Label(world, band.gameObject(), "WaveValue", "", {0.0f, -12.0f}, {280.0f, 66.0f},
                                       46.0f, HudKit::kCream, engine::TextAlign::Center, 4.0f);
    hud.waveText = wave;

    engine::Button& leaderboard = HudKit::IconButton(world, bar, "leaderboardButton", "circle_orange", "leaderboard",
                                                     {1106.0f, kTopBarY + 4.0f}, 88.0f);
    engine::Button& pause = HudPieces::PauseButton(world, bar);
    // No click is bound here: EndlessUI gets the buttons themselves. The pause dialog's restart
    // and quit buttons are handed over in the same way.
    ui.leaderboardButton = leaderboard;
    ui.pauseButton = pause;

    // Filled once all four pieces exist: the coins, the ribbon and the two round buttons. A new
    // widget on the bar has to be added to this list if it is to be moved with them.
    top.drop->tranforms = {*top.coins, band.gameObject(), leaderboard.gameObject(), pause.gameObject()};
    hud.topBar = *top.drop;
}

PauseDialog& BuildPauseDialog(World& world, GameObject& canvas, EndlessUI& ui) {
    // The last two arguments place the frame's resume button at y = -96, in line with the two
    // added below. With centres at -96, 18 and 132 the step is 114, which leaves gaps of 18
    // between buttons 96 high.
    PauseDialog& dialog =
        HudPieces::BuildPauseFrame(world, canvas, {480.0f, 470.0f}, {0.0f, -96.0f}, {330.0f, 96.0f});
    GameObject& content = *dialog.content;
    ui.replayButton = HudKit::CaptionButton(world, content, "restartButton", "button_purple", "RESTART",
                                            {0.0f, 18.0f}, {330.0f, 96.0f}, "refresh");
    ui.homeButton = HudKit::CaptionButton(world, content, "quitButton", "button_red", "QUIT", {0.0f, 132.0f},
                                          {330.0f, 96.0f}, "home");
    dialog.gameObject().SetActive(false);
    return dialog;
}

EndlessDialog& BuildResultDialog(World& world, GameObject& canvas) {
    // Tall enough that the bottom row of buttons sits inside the panel's rim.
    const Vec2 panel{600.0f, 540.0f};
    HudPieces::DialogFrame frame = HudPieces::BuildDialogFrame(world, canvas, "EndlessDialog", "ribbon_grey",
                                                               "GAME OVER", panel, HudKit::kCream);
    GameObject& content = *frame.content;
    HudPieces::Rays(world, *frame.behind, {0.0f, -230.0f}, 420.0f);
    auto& dialog = frame.root->Add<EndlessDialog>();
    HudKit::Label(world, content, "ReachedCaption", "WAVE REACHED", {0.0f, -176.0f}, {400.0f, 36.0f}, 26.0f,
                  Color::Rgb8(110, 96, 80), engine::TextAlign::Center, 0.0f);
    dialog.waveText = HudKit::Label(world, content, "WaveText", "WAVE 0", {0.0f, -128.0f}, {420.0f, 70.0f}, 60.0f,
                                    HudKit::kGold, engine::TextAlign::Center, 5.0f);
    const HudPieces::ResultBody body =
        HudPieces::BuildResultBody(world, content, -8.0f, "x2Button", {0.0f, 96.0f}, 196.0f, "replayButton", "REPLAY",
                                   "refresh");
    // The member pointers tell the shared helper which EndlessDialog fields belong to this body's
    // two buttons. AddAdsFront in the scene code later reads x2Button, so this has to be done
    // before the display is handed back.
    HudPieces::Attach(dialog, body, &EndlessDialog::x2Button, &EndlessDialog::replayButton);
    frame.root->SetActive(false);
    return dialog;
}

} // namespace

EndlessHudParts BuildEndlessHud(World& world, GamePlayParts& parts) {
    EndlessHudParts hud;
    // Without a canvas nothing is built: every reference in the result is empty and parts.hudRoot
    // stays as it was. Callers therefore test a reference before they follow it.
    if (!parts.canvas) return hud;
    HudSprites::Register();
    GameObject& canvas = *parts.canvas;

    // Made first among these children, so the duel's widgets draw below the bar and the dialogs,
    // even though they are added to it later.
    parts.hudRoot = world.Create("HudRoot", &canvas);
    auto& ui = world.Create("EndlessUI", &canvas).Add<EndlessUI>();
    BuildTopBar(world, canvas, hud, ui);
    world.Create("StackAddGoldController", &canvas).Add<StackAddGoldController>();

    hud.pauseDialog = BuildPauseDialog(world, canvas, ui);
    hud.endlessDialog = BuildResultDialog(world, canvas);
    ui.pauseDialog = hud.pauseDialog;
    ui.endlessDialog = hud.endlessDialog;
    hud.endlessUI = ui;
    return hud;
}

} // namespace brawler
