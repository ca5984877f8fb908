/*
 * Assembles the fight scene by sending one GamePlayParts through the combat, interface and boss
 * builders, then joining up what they made. The builders run in that order because a later one may
 * read what an earlier one stored. References that span builders, such as the banner and the boss
 * controller held by GameManager, are set last, once both ends exist.
 */
#include "game/scenes/GamePlayScene.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "game/boss/BossPlayer.h"
#include "game/boss/BossSceneController.h"
#include "game/combat/GameManager.h"
#include "game/combat/Player.h"
#include "game/core/SceneNames.h"
#include "game/scenes/Backdrop.h"
#include "game/scenes/GamePlayBoss.h"
#include "game/scenes/GamePlayCombat.h"
#include "game/scenes/GamePlayHud.h"
#include "game/scenes/GamePlayParts.h"
#include "game/scenes/MenuServices.h"
#include "game/services/AdsController.h"
#include "game/ui/GameplayUI.h"
#include "game/ui/LoseDialog.h"
#include "game/ui/WinDialog.h"

namespace brawler {
namespace {

void BuildGamePlay(engine::World& world) {
    GamePlayParts parts;
    auto& street = world.Create("Street");
    BuildBackdrop(world, &street);
    auto& canvas = world.Create("Canvas");
    canvas.Add<engine::Canvas>();
    // Set before the builders run, because BuildHud hangs the interface under it.
    parts.canvas = &canvas;
    BuildCombat(world, parts);
    BuildHud(world, parts);
    BuildBoss(world, parts);
    auto& ads = world.Create("AdsController").Add<AdsController>();
    AddLeaderboardController(world);
    // The doubling buttons wait for a rewarded advertisement to be ready.
    if (const auto& ui = parts.gameplayUI) {
        if (ui->winDialog) ads.m_RewardedAds = ui->winDialog->x2CoinButton;
        if (ui->loseDialog) ads.m_RewardedAds1 = ui->loseDialog->moreCoinButton;
    }

    // The level flow's scene references.
    GameManager& flow = *parts.gameManager;
    // BuildCombat must have set parts.gameManager by now, since it is dereferenced without a test;
    // a missing banner just leaves this reference null.
    flow.skeGraphicReady = parts.readyBanner ? parts.readyBanner->Get<engine::SkeletonGraphic>() : nullptr;
    flow.bossSceneController = parts.bossSceneController;
    flow.player = parts.player;
    flow.bossPlayer = parts.bossPlayer;
    flow.ShadowObj = parts.fighterShadow;
}

} // namespace

void RegisterGamePlayScene() { engine::SceneManager::Register(SceneNames::kGamePlay, BuildGamePlay); }

} // namespace brawler
