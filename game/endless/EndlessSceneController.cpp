/*
 * Keeps the loop of ordinary endless waves going: the fighter drops in, a timer makes a wave, and
 * the death that clears the field starts the timer again. A boss wave leaves the loop by loading
 * the boss scene, with the wave number carried over in EndlessRun. waveQueued_ allows one timer at
 * a time, and runOver_, set at the fighter's death, stops each step that could bring another wave.
 */
#include "game/endless/EndlessSceneController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/boss/BossPlayer.h"
#include "game/combat/CameraFollow.h"
#include "game/combat/EnemyManager.h"
#include "game/combat/GameManager.h"
#include "game/combat/Player.h"
#include "game/core/Dispatcher.h"
#include "game/core/EndlessRun.h"
#include "game/core/GameInfo.h"
#include "game/core/Logic.h"
#include "game/core/SceneGate.h"
#include "game/core/SceneNames.h"
#include "game/core/SoundManager.h"
#include "game/endless/EndlessDialog.h"
#include "game/ui/TopUIDrop.h"

namespace brawler {

void EndlessSceneController::Awake() {
    // This scene is endless play however it was entered (the menu, a new run, the
    // chain's end, or straight from the command line).
    Logic::IsEndLess = true;
    Dispatcher::RegisterListener(EventID::EnemyDead, HubListener::Of(this, &EndlessSceneController::OnEnemyDead));
    if (player) {
        player->OnPlayerDeadInEndless.Add(this, &EndlessSceneController::Player_OnPlayerDeadInEndless);
        listening_ = true;
    }
    if (waveText) waveText->SetText("");
    if (ShadowObj) ShadowObj->SetActive(false);
}

void EndlessSceneController::Start() {
    // Played at the first frame: the sound service may be made after the scene.
    if (const SoundManager* sound = SoundManager::Instance.Get()) sound->PlayEnemyBackgroundMusic();
    StartGame();
}

void EndlessSceneController::OnDestroy() {
    // Dispatcher is reached statically and not through this scene, so the listener has to be taken
    // off here or it would still refer to a destroyed component.
    Dispatcher::RemoveListener(EventID::EnemyDead, HubListener::Of(this, &EndlessSceneController::OnEnemyDead));
    if (listening_ && player)
        player->OnPlayerDeadInEndless.Remove(this, &EndlessSceneController::Player_OnPlayerDeadInEndless);
    listening_ = false;
}

void EndlessSceneController::StartGame() {
    if (!player) {
        engine::Log::Error("Player Null");
        return;
    }
    engine::Tweens::MoveY(player->gameObject(), GameManager::DROP_Y, DROP_TIME)
        .SetEase(engine::Ease::InBounce)
        .SetTarget(*this)
        .OnComplete([this] {
            // Control, shadow, camera and the first wave's timer all wait for the landing.
            if (player) player->SetEnabled(true);
            if (bossPlayer) bossPlayer->SetEnabled(false);
            if (ShadowObj) ShadowObj->SetActive(true);
            if (CameraFollow* camera = CameraFollow::Instance.Get()) camera->StartFollow();
            if (topBar) topBar->Show();
            CreatWaveWithTime();
        });
}

void EndlessSceneController::CreatWaveWithTime() {
    // Several deaths can each find the field cleared before the timer fires; the flag makes one
    // wave of them.
    if (waveQueued_ || runOver_) return;
    waveQueued_ = true;
    Schedule(WaitingEnemyTime, [this] {
        waveQueued_ = false;
        CreateWave();
    });
}

void EndlessSceneController::CreateWave() {
    // A fighter who died while the timer ran fights no further wave.
    if (runOver_) return;
    const int wave = EndlessRun::Wave() + 1;
    // Stored before a boss scene is loaded, since that scene reads it for its caption, its choice
    // of boss and the boss's health. A count of 0 becomes wave 1.
    EndlessRun::Wave(wave);
    const bool bossWave = wave % BossWave == 0;
    if (player) player->SetEnabled(!bossWave);
    if (bossPlayer) bossPlayer->SetEnabled(bossWave);
    if (waveText) {
        waveText->SetText("WAVE " + std::to_string(wave));
        // A new number pops so that it is seen without reading the bar.
        engine::GameObject& label = waveText->gameObject();
        label.transform().localScale = {WAVE_POP_SCALE, WAVE_POP_SCALE};
        engine::Tweens::Scale(label, 1.0f, WAVE_POP_TIME).SetEase(engine::Ease::OutBack);
    }
    if (bossWave) {
        SceneGate::Load(SceneNames::kEndlessBoss);
        // A boss wave makes no enemies and starts no timer here; the loop begins again when this
        // scene is next loaded.
        return;
    }
    engine::Log::Info("Create Wave..........");
    if (enemyManager) {
        enemyManager->CreatEndlessWave(wave);
        // Asked of the manager and not simply set to true, so a wave that put out no enemies does
        // not count as in progress.
        waveInProgress_ = !enemyManager->IsEnemyCleared();
    }
}

void EndlessSceneController::OnEnemyDead(engine::Object*) {
    // Of the deaths in a wave, only one that leaves no enemy standing gets past this line.
    if (runOver_ || !enemyManager || !enemyManager->IsEnemyCleared()) return;
    waveInProgress_ = false;
    engine::Log::Warning("Create Enemy");
    CreatWaveWithTime();
}

void EndlessSceneController::Player_OnPlayerDeadInEndless() {
    // The fighter reports every blow that finds him dead: the run ends once.
    if (runOver_) return;
    // From here on a timer already running fires without effect, and enemy deaths queue no further
    // wave.
    runOver_ = true;
    engine::Log::Info("Game Over End less");
    // The payout is fixed at the death itself; only the sound and the dialog wait for TIME_DIALOG.
    if (endlessDialog) endlessDialog->DecidePayout();
    Schedule(GameInfo::TIME_DIALOG, [this] {
        if (const SoundManager* sound = SoundManager::Instance.Get()) sound->PlayLoseGame();
        if (endlessDialog) endlessDialog->Show();
    });
}

} // namespace brawler
