/*
 * Drives a duel from event to event: Update only passes strike input to the arrow row. A finished
 * row starts the fighter's attack, the end of that attack brings the next row, and a boss's death
 * either takes the next boss from bossQueue or schedules the way back. A failed row lets the boss
 * strike, and the reports of defeat meet in ShowLose. lost_ and beaten_ mark the two ends, and a
 * boss's own events are listened to only while it is currentBoss.
 */
#include "game/endless/EndlessBossSceneController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/FocusNavigator.h"
#include "game/boss/BossController.h"
#include "game/boss/BossPlayer.h"
#include "game/boss/DuelTap.h"
#include "game/boss/WaveUI.h"
#include "game/combat/CameraFollow.h"
#include "game/core/EndlessRun.h"
#include "game/core/GameInfo.h"
#include "game/core/Logic.h"
#include "game/core/SceneGate.h"
#include "game/core/SceneNames.h"
#include "game/core/SoundManager.h"
#include "game/endless/EndlessDialog.h"
#include "game/ui/TopUIDrop.h"

namespace brawler {
namespace {
const char* TrueFalse(bool value) { return value ? "True" : "False"; }
} // namespace

void EndlessBossSceneController::Awake() {
    Logic::IsEndLess = true;
    if (waveText) waveText->SetText("WAVE " + std::to_string(EndlessRun::Wave()));
}

void EndlessBossSceneController::Start() {
    // A life of 1 is what makes the first failed row the finishing one (health < 2 in
    // WaveUI_OnInputFail).
    if (bossPlayer) bossPlayer->Health(1);
    // Listening starts before StartBossGame so that no event raised during the entrance is missed.
    Listen(true);
    BossAddDesign();
    StartBossGame();
    if (const SoundManager* sound = SoundManager::Instance.Get()) sound->PlayBossBackgroundMusic();
    if (CameraFollow* camera = CameraFollow::Instance.Get()) camera->StartFollow();
    if (topBar) topBar->Show();
}

void EndlessBossSceneController::Listen(bool on) {
    // These events belong to the classes, not to an instance, so a handler left behind would
    // outlast this component. The flag keeps a repeated call from adding or removing twice.
    if (on == listening_) return;
    listening_ = on;
    if (on) {
        BossPlayer::OnAttackComplete.Add(this, &EndlessBossSceneController::BossPlayer_OnAttackComplete);
        BossPlayer::OnBossPlayerDead.Add(this, &EndlessBossSceneController::BossPlayer_OnBossPlayerDead);
        WaveUI::OnInputComplete.Add(this, &EndlessBossSceneController::WaveUI_OnInputComplete);
        WaveUI::OnInputFail.Add(this, &EndlessBossSceneController::WaveUI_OnInputFail);
    } else {
        BossPlayer::OnAttackComplete.Remove(this, &EndlessBossSceneController::BossPlayer_OnAttackComplete);
        BossPlayer::OnBossPlayerDead.Remove(this, &EndlessBossSceneController::BossPlayer_OnBossPlayerDead);
        WaveUI::OnInputComplete.Remove(this, &EndlessBossSceneController::WaveUI_OnInputComplete);
        WaveUI::OnInputFail.Remove(this, &EndlessBossSceneController::WaveUI_OnInputFail);
    }
}

void EndlessBossSceneController::OnDestroy() {
    Listen(false);
    // Only the current boss can still hold handlers: queued ones get theirs in StartBossGame, and
    // beaten ones lose theirs in CurrentBoss_OnDead.
    if (currentBoss) UnsubscribeBoss(*currentBoss);
}

void EndlessBossSceneController::Update() {
    // Strikes made before the boss is marked as appeared are dropped, not saved up for the first
    // row.
    if (!currentBoss || isGameOver || !currentBoss->isAppeared) return;
    for (const int side : DuelTap::KeySides())
        if (waveUI) waveUI->PlayerInput(side);
    if (const auto side = DuelTap::Read(); side && waveUI) waveUI->PlayerInput(*side);
}

// The duel reads the strike keys, so the arrows do not move a menu's focus meanwhile.
void EndlessBossSceneController::OnEnable() { engine::FocusNavigator::HoldArrows(); }

void EndlessBossSceneController::OnDisable() { engine::FocusNavigator::ReleaseArrows(); }

void EndlessBossSceneController::BossAddDesign() {
    if (bossControllers.size() < 2 || !bossControllers[0] || !bossControllers[1]) {
        engine::Log::Error("Boss null");
        return;
    }
    const int wave = EndlessRun::Wave();
    if (wave >= TWO_BOSSES_FROM) {
        AddBoss(*bossControllers[0]);
        AddBoss(*bossControllers[1]);
    } else {
        // Single bosses alternate from chain to chain: wave 15 gives 15 / 15 = 1, which is odd, so
        // index 1; wave 30 gives 2, so index 0.
        AddBoss(*bossControllers[(wave / CHAIN_WAVES) % 2 == 1 ? 1 : 0]);
    }
}

void EndlessBossSceneController::AddBoss(BossController& boss) {
    boss.DisplayAvatar();
    bossQueue.emplace_back(boss);
    // bossQueue shrinks as bosses step up to fight; lineUp_ keeps them all, so LineUp still lists
    // the beaten ones.
    lineUp_.emplace_back(boss);
}

void EndlessBossSceneController::StartBossGame() {
    if (bossQueue.empty()) return;
    currentBoss = bossQueue.front();
    bossQueue.pop_front();
    if (!currentBoss) {
        engine::Log::Error("Boss null");
        return;
    }
    const int wave = EndlessRun::Wave();
    // At wave 45 this is 45 / 2 = 22 in whole numbers, plus 30, plus 0 to 9: a health of 52 to 61.
    currentBoss->SetHealth(engine::Random::Range(0, HEALTH_RANDOM) + wave / 2 + HEALTH_BASE);
    currentBoss->gameObject().SetActive(true);
    if (bossUI) bossUI->SetActive(true);
    // Subscribed before StartAppear, since AppearDone is what brings the first row.
    SubscribeBoss(*currentBoss);
    currentBoss->StartAppear();
}

void EndlessBossSceneController::SubscribeBoss(BossController& boss) {
    boss.AppearDone.Add(this, &EndlessBossSceneController::BossAnimationController_AppearDone);
    boss.OnAttackComplete.Add(this, &EndlessBossSceneController::BossAnimationController_OnAttackComplete);
    boss.OnDead.Add(this, &EndlessBossSceneController::CurrentBoss_OnDead);
}

void EndlessBossSceneController::UnsubscribeBoss(BossController& boss) {
    boss.AppearDone.Remove(this, &EndlessBossSceneController::BossAnimationController_AppearDone);
    boss.OnAttackComplete.Remove(this, &EndlessBossSceneController::BossAnimationController_OnAttackComplete);
    boss.OnDead.Remove(this, &EndlessBossSceneController::CurrentBoss_OnDead);
}

void EndlessBossSceneController::BossAnimationController_AppearDone() {
    engine::Log::Info("BOSS APEAR DONE!");
    Schedule(FIRST_ROW_DELAY, [this] {
        // A defeat may be reported during the delay, and no row may open after it.
        if (lost_) return;
        if (const SoundManager* sound = SoundManager::Instance.Get()) sound->PlayWaveQuicklySound();
        if (waveUI) waveUI->LoadNewWave();
    });
}

void EndlessBossSceneController::WaveUI_OnInputComplete() {
    if (bossPlayer) bossPlayer->Attack();
}

void EndlessBossSceneController::BossPlayer_OnAttackComplete() {
    if (!currentBoss) return;
    engine::Log::Info("Boss: " + currentBoss->gameObject().Name() + " isAppear: " + TrueFalse(currentBoss->isAppeared) +
                      " isDead: " + TrueFalse(currentBoss->isDead));
    // After the killing blow the next boss is still entering: its entrance makes the row.
    if (currentBoss->isAppeared && !currentBoss->isDead && !lost_) {
        engine::Log::Info("Load New Wave");
        if (waveUI) waveUI->LoadNewWave();
    }
}

void EndlessBossSceneController::WaveUI_OnInputFail() {
    if (!currentBoss) {
        engine::Log::Error("Boss null");
        return;
    }
    // Read before Attack, so the choice rests on the life the fighter had when the row failed. A
    // missing bossPlayer counts as 0 and therefore as finishing.
    const int health = bossPlayer ? bossPlayer->Health() : 0;
    const bool finishing = health < 2;
    currentBoss->Attack(finishing);
    if (finishing) {
        if (bossUI) bossUI->SetActive(false);
        // A fallback: the result still comes after LOSE_DELAY if neither the end of the attack nor
        // the fighter's death reports the defeat.
        Schedule(LOSE_DELAY, [this] { ShowLose(); });
    }
}

void EndlessBossSceneController::BossAnimationController_OnAttackComplete() {
    if (bossPlayer && bossPlayer->Health() <= 0) ShowLose();
}

void EndlessBossSceneController::BossPlayer_OnBossPlayerDead() { ShowLose(); }

void EndlessBossSceneController::CurrentBoss_OnDead() {
    // Done while currentBoss still names the dead boss, because StartBossGame replaces it.
    if (currentBoss) UnsubscribeBoss(*currentBoss);
    if (waveUI) waveUI->Hide();
    if (bossQueue.empty()) {
        // Set at once and not after BACK_DELAY, so ChainInProgress is already false during the
        // wait.
        beaten_ = true;
        Schedule(BACK_DELAY, [this] { GoEnemyScene(); });
    } else {
        StartBossGame();
    }
}

// The wave count is left as it is: the endless scene adds 1 before it makes a wave, so a chain
// fought at 15 goes on with 16.
void EndlessBossSceneController::GoEnemyScene() { SceneGate::Load(SceneNames::kEndless); }

void EndlessBossSceneController::ShowLose() {
    // The finishing attack's kill and the call after the failed row both end here.
    if (lost_) return;
    lost_ = true;
    engine::Log::Info("SHOW LOSE SHOSE SHOE SHOSE");
    // Decided now and not when the dialog opens, so that the coins are owed even if the scene goes
    // during the TIME_DIALOG wait.
    if (endlessDialog) endlessDialog->DecidePayout();
    Schedule(GameInfo::TIME_DIALOG, [this] {
        if (const SoundManager* sound = SoundManager::Instance.Get()) sound->PlayLoseGame();
        if (endlessDialog) endlessDialog->Show();
    });
}

} // namespace brawler
