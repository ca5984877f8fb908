/*
 * Runs a boss duel as a chain of events. The boss level announcement picks a boss and starts its
 * entrance, whose end starts the arrow bar after a pause. A completed row makes the fighter
 * attack, a failed one the boss, and the end of that attack loads the next row. The boss's death
 * or a finishing attack leads to a payout, decided before its dialog is announced.
 */
#include "game/boss/BossSceneController.h"

#include "engine/core/Log.h"
#include "engine/ui/FocusNavigator.h"
#include "game/boss/BossController.h"
#include "game/boss/BossPlayer.h"
#include "game/boss/DuelTap.h"
#include "game/boss/WaveUI.h"
#include "game/combat/GameManager.h"
#include "game/core/GameInfo.h"
#include "game/core/LevelManager.h"
#include "game/core/SoundManager.h"
#include "game/core/UtilTask.h"
#include "game/services/RunResults.h"

namespace brawler {

void BossSceneController::Awake() { GameManager::OnBossLevel.Add(this, &BossSceneController::StartBossGame); }

void BossSceneController::Update() { ReadTaps(); }

// The duel reads the strike keys, so the arrows do not move a menu's focus meanwhile.
void BossSceneController::OnEnable() { engine::FocusNavigator::HoldArrows(); }

void BossSceneController::OnDisable() { engine::FocusNavigator::ReleaseArrows(); }

void BossSceneController::ReadTaps() const {
    for (const int side : DuelTap::KeySides())
        if (waveUI) waveUI->PlayerInput(side);
    // Keys are entered before the pointer, so a frame with one of each counts as two inputs to the
    // row.
    if (const auto side = DuelTap::Read(); side && waveUI) waveUI->PlayerInput(*side);
}

void BossSceneController::StartBossGame() {
    InitBoss();
    if (!currentBoss) {
        engine::Log::Error("Boss null");
        return;
    }
    currentBoss->gameObject().SetActive(true);
    if (bossUI) bossUI->SetActive(true);
    // The boss's entrance and attack listeners are in place before StartAppear, so even an
    // entrance that ended within that call would be heard.
    currentBoss->AppearDone.Add(this, &BossSceneController::BossAnimationController_AppearDone);
    currentBoss->OnAttackComplete.Add(this, &BossSceneController::BossAnimationController_OnAttackComplete);
    currentBoss->StartAppear();
    WaveUI::OnInputFail.Add(this, &BossSceneController::WaveUI_OnInputFail);
    WaveUI::OnInputComplete.Add(this, &BossSceneController::WaveUI_OnInputComplete);
    BossPlayer::OnAttackComplete.Add(this, &BossSceneController::BossPlayer_OnAttackComplete);
    // The three events above belong to the process and outlive this controller, so the flag tells
    // OnDestroy to take its handlers off them.
    barListening_ = true;
    currentBoss->OnDead.Add(this, &BossSceneController::CurrentBoss_OnDead);
}

void BossSceneController::InitBoss() {
    const int level = Level();
    // An odd boss number takes bosses[1], an even one bosses[0]. An index past the list gives
    // null, which StartBossGame logs before giving up.
    const std::size_t index = LevelManager::BossNumber(level) % 2 == 1 ? 1 : 0;
    currentBoss = index < bosses.size() ? bosses[index] : nullptr;
    // Health grows with the level: level 10 gives 10 + 30 = 40.
    if (currentBoss) currentBoss->SetHealth(level + HEALTH_OVER_LEVEL);
}

void BossSceneController::BossAnimationController_AppearDone() {
    UtilTask::Schedule(
        *this,
        [this] {
            isBossAppered = true;
            if (const SoundManager* sound = SoundManager::Instance.Get()) sound->PlayWaveQuicklySound();
            if (waveUI) waveUI->Run();
        },
        FIRST_ROW_DELAY);
}

void BossSceneController::WaveUI_OnInputComplete() {
    if (!player) return;
    // Attack clears the track and IdleAni queues behind it; in the other order the queued idle
    // would be wiped. The next row waits for the attack to complete.
    player->Attack();
    player->IdleAni();
}

void BossSceneController::BossPlayer_OnAttackComplete() {
    // The killing blow lands in the middle of its clip, and CurrentBoss_OnDead has cleared
    // currentBoss by the time the clip ends. That attack therefore stops here uncounted: a boss
    // killed by the fifth attack leaves AttackCorrect at 4, which pays 20 * 4 + 20 = 100.
    if (!currentBoss) return;
    AttackCorrect += 1;
    if (currentBoss->Health() <= 0) {
        engine::Log::Info("WINNNNNNNNNN!");
        return;
    }
    if (waveUI) waveUI->LoadNewWave();
}

void BossSceneController::WaveUI_OnInputFail() {
    const int health = player ? player->Health() : 0;
    if (!player) engine::Log::Error("Player Null");
    if (!currentBoss) {
        engine::Log::Error("Boss null");
        return;
    }
    // Health is read before the boss strikes. With three hearts the first two failed rows bring
    // ordinary attacks, and the third, at health 1, the finishing one. A missing player counts as
    // 0 and loses at once.
    const bool finishing = health < 2;
    currentBoss->Attack(finishing);
    if (finishing) {
        if (bossUI) bossUI->SetActive(false);
        Schedule(LOSE_DELAY, [this] { ShowLose(); });
    }
}

void BossSceneController::BossAnimationController_OnAttackComplete() {
    // After a finishing attack the fighter's health is 0, so the bar stays still while the loss is
    // on its way.
    if (player && player->Health() > 0 && waveUI) waveUI->LoadNewWave();
}

void BossSceneController::CurrentBoss_OnDead() {
    if (bossUI) bossUI->SetActive(false);
    ShowWin();
    // Needs currentBoss, so the pointer is cleared last. The bar's listeners stay until OnDestroy,
    // and the null pointer turns their late calls away.
    RemoveBossListeners();
    currentBoss = nullptr;
}

int BossSceneController::Level() {
    if (!level_) level_ = LevelManager::ChoiceLevel();
    return *level_;
}

void BossSceneController::ShowWin() {
    // The coins are fixed at the outcome, ahead of the dialog's delay. The journal entry captures
    // level and coins by value, so it does not reach back into this object.
    const int coin = Payout();
    // The won level's unlock goes with the payout into the journal should the save
    // be busy past the run.
    payout_.Decide(coin, [level = Level(), coin] { RunResults::LevelWon(level, coin); }, Level());
    UtilTask::Schedule(
        *this,
        [this, coin] {
            OnWinDue.Invoke(coin, payout_);
            if (const SoundManager* sound = SoundManager::Instance.Get()) sound->PlayWinGame();
        },
        GameInfo::TIME_DIALOG);
}

void BossSceneController::ShowLose() {
    const int coin = Payout();
    payout_.Decide(coin, [level = Level(), coin] { RunResults::LevelDecided(level, false, coin); });
    // LOSE_DELAY has already passed when this is scheduled, so the dialog's own delay comes on top
    // of those 2 seconds.
    UtilTask::Schedule(
        *this,
        [this, coin] {
            OnLoseDue.Invoke(coin, payout_);
            if (const SoundManager* sound = SoundManager::Instance.Get()) sound->PlayLoseGame();
        },
        GameInfo::TIME_DIALOG);
}

void BossSceneController::RemoveBossListeners() {
    // Already null after a win, which makes the second call from OnDestroy do nothing.
    if (!currentBoss) return;
    currentBoss->AppearDone.Remove(this, &BossSceneController::BossAnimationController_AppearDone);
    currentBoss->OnAttackComplete.Remove(this, &BossSceneController::BossAnimationController_OnAttackComplete);
    currentBoss->OnDead.Remove(this, &BossSceneController::CurrentBoss_OnDead);
}

void BossSceneController::RemoveBarListeners() {
    if (!barListening_) return;
    WaveUI::OnInputFail.Remove(this, &BossSceneController::WaveUI_OnInputFail);
    WaveUI::OnInputComplete.Remove(this, &BossSceneController::WaveUI_OnInputComplete);
    BossPlayer::OnAttackComplete.Remove(this, &BossSceneController::BossPlayer_OnAttackComplete);
    barListening_ = false;
}

void BossSceneController::OnDestroy() {
    GameManager::OnBossLevel.Remove(this, &BossSceneController::StartBossGame);
    // Covers a scene that closes between the outcome and its dialog, when nobody has taken the
    // payout over yet.
    payout_.Settle();
    RemoveBossListeners();
    RemoveBarListeners();
}

} // namespace brawler
