/*
 * Registers the builders of the two endless scenes: the wave run and the boss chain. Both go
 * through BuildCommon for the street, canvas, fight and display, and pass the pieces along in a
 * GamePlayParts that each step reads and extends, so the order of the build calls matters. Each
 * then creates its own controller, hands it those pieces and links it to the EndlessUI. They
 * differ in which of the fighter's two components starts enabled: Player for waves, BossPlayer for
 * the chain.
 */
#include "game/scenes/EndlessScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/boss/BossController.h"
#include "game/boss/BossPlayer.h"
#include "game/combat/GameManager.h"
#include "game/combat/Player.h"
#include "game/core/SceneNames.h"
#include "game/endless/BossChainPortraits.h"
#include "game/endless/EndlessBossSceneController.h"
#include "game/endless/EndlessDialog.h"
#include "game/endless/EndlessSceneController.h"
#include "game/endless/EndlessUI.h"
#include "game/scenes/Backdrop.h"
#include "game/scenes/EndlessHud.h"
#include "game/scenes/GamePlayBoss.h"
#include "game/scenes/GamePlayCombat.h"
#include "game/scenes/GamePlayParts.h"
#include "game/scenes/MenuServices.h"
#include "game/services/AdsController.h"
#include "game/widgets/HudKit.h"

namespace brawler {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::World;

constexpr float kPortraitSize = 104.0f;
// The chain's line-up sits under the fighter's heart, at the left of the screen.
constexpr Vec2 kLineUpAt{150.0f, 290.0f};

// The street, the canvas, the fight of parts and the endless display.
EndlessHudParts BuildCommon(World& world, GamePlayParts& parts) {
    // Has to be set before BuildCombat receives parts. The canvas is likewise stored before
    // BuildEndlessHud, which builds nothing without one.
    parts.levelFlow = false;
    auto& street = world.Create("Street");
    BuildBackdrop(world, &street);
    auto& canvas = world.Create("Canvas");
    canvas.Add<engine::Canvas>();
    parts.canvas = &canvas;
    BuildCombat(world, parts);
    return BuildEndlessHud(world, parts);
}

// The dialog must already have its x2Button attached when this runs. Without a dialog the
// AdsController is still made, but it gets no button from here.
void AddAdsFront(World& world, const EndlessHudParts& hud) {
    auto& ads = world.Create("AdsController").Add<AdsController>();
    // The doubling button waits for a rewarded advertisement to be ready.
    if (hud.endlessDialog) ads.m_RewardedAds = hud.endlessDialog->x2Button;
}

void BuildEndless(World& world) {
    GamePlayParts parts;
    const EndlessHudParts hud = BuildCommon(world, parts);
    // The duel fighter rides along, switched off, for the chain's wave.
    auto& duel = parts.fighter->Add<BossPlayer>();
    duel.SetEnabled(false);

    auto& flow = world.Create("EndlessSceneController").Add<EndlessSceneController>();
    flow.player = parts.player;
    flow.bossPlayer = duel;
    flow.enemyManager = parts.enemyManager;
    flow.waveText = hud.waveText;
    flow.endlessDialog = hud.endlessDialog;
    flow.topBar = hud.topBar;
    flow.ShadowObj = parts.fighterShadow;
    // EndlessUI has a separate field for each kind of controller; this scene sets sceneController
    // and the boss chain sets bossSceneController.
    if (hud.endlessUI) hud.endlessUI->sceneController = flow;
    AddAdsFront(world, hud);
    AddLeaderboardController(world);
}

// Makes one boss's place in the line-up. All portraits are created at the line-up's origin, with
// no spacing applied here, and are handed to BossChainPortraits as slots.
void BuildLineUpSlot(World& world, GameObject& lineUp, BossController& boss, BossChainPortraits& portraits) {
    const std::string sprite = boss.liveAvatar;
    engine::Image& portrait =
        HudKit::Picture(world, lineUp, boss.gameObject().Name() + "Queued", sprite, {}, {kPortraitSize, kPortraitSize});
    // The plate's centre is 52 + 8 = 60 below the portrait's centre. Being 30 high it spans 45 to
    // 75, so it overlaps the portrait's lower edge by 7.
    engine::Image& plate = HudKit::Plate(world, portrait.gameObject(), "CaptionPlate", HudKit::kGold,
                                         {0.0f, kPortraitSize * 0.5f + 8.0f}, {100.0f, 30.0f}, 15.0f);
    engine::Text& caption = HudKit::Label(world, plate.gameObject(), "Caption", "NEXT", {0.0f, -1.0f},
                                          {96.0f, 28.0f}, 22.0f, HudKit::kInk, engine::TextAlign::Center, 0.0f);
    // The chain's portrait is the boss's avatar: queuing shows it, defeat turns it to a skull.
    boss.avatarImage = portrait;
    // The plate and caption are children of the portrait, so this hides all three together.
    portrait.gameObject().SetActive(false);
    portraits.slots.push_back({boss, portrait, plate, caption});
}

void BuildEndlessBoss(World& world) {
    GamePlayParts parts;
    // A single life in the chain: one heart on show.
    parts.duelHearts = 1;
    const EndlessHudParts hud = BuildCommon(world, parts);
    // Comes after BuildCommon, which makes the fighter and the hudRoot container for the duel's
    // widgets, and after duelHearts is set. The bosses, bossUI and waveUI read below are expected
    // in parts only from here on.
    BuildDuel(world, parts);
    // The fighter stands on the street from the start, in duel form.
    if (parts.fighter) parts.fighter->transform().localPosition = {0.0f, GameManager::DROP_Y};
    // The reverse of the wave scene: the crowd fighter is off and the duel fighter on from the
    // first frame.
    if (parts.player) parts.player->SetEnabled(false);
    if (parts.bossPlayer) parts.bossPlayer->SetEnabled(true);

    auto& chain = world.Create("EndlessBossSceneController").Add<EndlessBossSceneController>();
    chain.bossControllers = parts.bosses;
    chain.bossPlayer = parts.bossPlayer;
    chain.waveUI = parts.waveUI;
    chain.bossUI = parts.bossUI;
    chain.endlessDialog = hud.endlessDialog;
    chain.waveText = hud.waveText;
    chain.topBar = hud.topBar;
    if (hud.endlessUI) hud.endlessUI->bossSceneController = chain;

    // The line-up hangs under the boss display, so without one the chain is still built but has no
    // portraits.
    if (parts.bossUI) {
        GameObject& lineUp = HudKit::Node(world, *parts.bossUI, "BossLineUp", kLineUpAt);
        auto& portraits = lineUp.Add<BossChainPortraits>();
        portraits.chain = chain;
        // Slots follow the order of parts.bosses, but an empty entry gets none, so a slot's index
        // equals the boss's index only while no entry before it is empty.
        for (const auto& boss : parts.bosses)
            if (boss) BuildLineUpSlot(world, lineUp, *boss, portraits);
    }
    AddAdsFront(world, hud);
}

} // namespace

// Only hands the two builders over under their scene names and builds nothing itself, so it has to
// run before either scene is loaded.
void RegisterEndlessScenes() {
    engine::SceneManager::Register(SceneNames::kEndless, BuildEndless);
    engine::SceneManager::Register(SceneNames::kEndlessBoss, BuildEndlessBoss);
}

} // namespace brawler
