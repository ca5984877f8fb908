/*
 * Leads a level from the map or a direct start through the drop and the ready banner to the fight,
 * then settles its outcome and coins. Control moves by callbacks: StartGame drops the fighter, the
 * end of the drop releases the banner, and the banner's completion begins the crowd or boss level.
 * Flags make the drop, the start of the fight and the outcome happen once each. Win and Lose hand
 * the coins to payout_ at once and announce them later.
 */
#include "game/combat/GameManager.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/combat/CameraFollow.h"
#include "game/combat/EnemyManager.h"
#include "game/combat/Player.h"
#include "game/core/Dispatcher.h"
#include "game/core/GameInfo.h"
#include "game/core/LevelManager.h"
#include "game/core/SoundManager.h"
#include "game/services/RunResults.h"

namespace brawler {

void GameManager::Awake() {
    Instance = this;
    Dispatcher::RegisterListener(EventID::EnemyDead, HubListener::Of(this, &GameManager::OnEnemyDead));
    if (ShadowObj) ShadowObj->SetActive(false);
}

void GameManager::OnDestroy() {
    // Left before the result dialog came up (quit, scene change): the coins are paid now.
    payout_.Settle();
    Dispatcher::RemoveListener(EventID::EnemyDead, HubListener::Of(this, &GameManager::OnEnemyDead));
    // The banner may be gone before this object, and Start may not have run, so both are checked
    // before the handler is taken off.
    if (listening_ && skeGraphicReady)
        skeGraphicReady->state.OnComplete.Remove(this, &GameManager::AnimationState_Complete);
}

// With the map first, nothing more happens until StartGame is called from outside; the banner
// handler is attached either way.
void GameManager::Start() {
    const bool levelMap = GameInfo::IsNew().Value();
    OnLevelMap.Invoke(levelMap);
    if (!levelMap) StartGame();
    if (skeGraphicReady) {
        skeGraphicReady->state.OnComplete.Add(this, &GameManager::AnimationState_Complete);
        listening_ = true;
    }
}

void GameManager::StartGame() {
    if (dropping_ || levelBegun_) return; // a second level button press changes nothing
    dropping_ = true;
    LevelChosen.Invoke(LevelManager::ChoiceLevel());
    if (!player) {
        engine::Log::Error("Player Null");
        // Without a fighter there is no drop to wait for, so the banner is released at once and
        // the level still goes on.
        ReleaseReadyBanner();
        return;
    }
    engine::Tweens::MoveY(player->gameObject(), DROP_Y, DROP_TIME)
        .SetEase(engine::Ease::InBounce)
        .SetTarget(*this)
        .OnComplete([this] { ReleaseReadyBanner(); });
}

// Ends the freeze that holds the banner; its completion is what calls AnimationState_Complete and
// starts the fight.
void GameManager::ReleaseReadyBanner() {
    if (skeGraphicReady) skeGraphicReady->freeze = false;
    if (const SoundManager* sound = SoundManager::Instance.Get()) sound->PlayReadyGo();
    if (ShadowObj) ShadowObj->SetActive(true);
}

void GameManager::AnimationState_Complete(const std::string&) {
    // The banner plays once; a second completion must not start a second fight.
    if (levelBegun_) return;
    levelBegun_ = true;
    if (CameraFollow* camera = CameraFollow::Instance.Get()) camera->StartFollow();
    const int level = Level();
    if (!LevelManager::IsBossLevel(level)) StartCrowdLevel(level);
    else StartBossLevel();
    // Set before the event is raised, so a listener that reads the flag already finds it true.
    IsGameStarted = true;
    OnGameStarted.Invoke();
}

void GameManager::StartCrowdLevel(int level) {
    if (EnemyManager* enemies = EnemyManager::Instance.Get()) {
        enemies->LoadWave(level);
        // Called whatever LoadWave returned; after a failed load it just logs and spawns nothing.
        enemies->CreateWave();
    }
    EnemyDeadCount = 0;
    if (player) player->SetEnabled(true);
    if (bossPlayer) bossPlayer->SetEnabled(false);
    if (const SoundManager* sound = SoundManager::Instance.Get()) sound->PlayEnemyBackgroundMusic();
}

void GameManager::StartBossLevel() {
    if (const SoundManager* sound = SoundManager::Instance.Get()) sound->PlayBossBackgroundMusic();
    if (player) player->SetEnabled(false);
    if (bossPlayer) bossPlayer->SetEnabled(true);
    // Raised after the fighters are switched, so the duel controller finds bossPlayer already
    // enabled.
    if (bossSceneController) OnBossLevel.Invoke();
    else engine::Log::Error("BossSceneController Null");
}

// Soul is what the coins are worked out from. With EnemyNumber at its initial 0 the count, already
// raised to at least 1, does not match, and the win comes from EnemyManager after the last wave.
void GameManager::OnEnemyDead(engine::Object*) {
    engine::Log::Info("Enemy Dead");
    Soul += 1;
    EnemyDeadCount += 1;
    const EnemyManager* enemies = EnemyManager::Instance.Get();
    if (enemies && EnemyDeadCount == enemies->EnemyNumber) Win();
}

bool GameManager::DecideOutcome(const char* outcome) {
    if (outcomeDecided_) {
        engine::Log::Warning(std::string("Level outcome already decided; ") + outcome + " ignored");
        return false;
    }
    outcomeDecided_ = true;
    return true;
}

// Reads the chosen level on the first call and keeps it, so a later change of the choice cannot
// move the unlock to another level.
int GameManager::Level() {
    if (!level_) level_ = LevelManager::ChoiceLevel();
    return *level_;
}

void GameManager::Win() {
    if (!DecideOutcome("Win")) return;
    // Fixed here and copied into the callbacks: 5 kills give 15 coins, and a kill during the wait
    // before the dialog raises Soul but not the payout.
    const int coin = Soul * COIN_PER_KILL;
    // The unlock and the owed coins commit together: a quit or a crash from here on
    // can take neither without the other.
    // The won level's unlock goes with the payout into the journal should the save
    // be busy past the run.
    payout_.Decide(coin, [level = Level(), coin] { RunResults::LevelWon(level, coin); }, Level());
    Schedule(GameInfo::TIME_DIALOG, [this, coin] {
        if (const SoundManager* sound = SoundManager::Instance.Get()) sound->PlayWinGame();
        OnWinDue.Invoke(coin, payout_);
    });
}

void GameManager::Lose() {
    if (!DecideOutcome("Lose")) return;
    const int coin = Soul * COIN_PER_KILL;
    // Decided like a win, but the run is recorded as not won and no level is passed along with the
    // payout.
    payout_.Decide(coin, [level = Level(), coin] { RunResults::LevelDecided(level, false, coin); });
    Schedule(GameInfo::TIME_DIALOG, [this, coin] {
        if (const SoundManager* sound = SoundManager::Instance.Get()) sound->PlayLoseGame();
        OnLoseDue.Invoke(coin, payout_);
    });
}

} // namespace brawler
