#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace brawler {

class BossPlayer;
class EndlessDialog;
class EnemyManager;
class Player;
class TopUIDrop;

// Runs the crowd waves of an endless run in the "Endless" scene: the fighter drops
// in, then every wave begins WaitingEnemyTime after the last one was wiped out, with
// the persisted EndlessWave counted up as it begins. Every BossWave-th wave is the
// boss chain of "EndlessBoss", which comes back here for the next wave. The run ends
// with the fighter's death: its payout is decided at once and the result dialog
// opens 1.8 s later. Once the run is over no wave begins, whatever timer was running.
class EndlessSceneController : public engine::Component {
public:
    float WaitingEnemyTime = 0.8f;
    static constexpr int BossWave = 15;
    static constexpr float DROP_TIME = 0.5f;
    static constexpr float WAVE_POP_SCALE = 1.35f;
    static constexpr float WAVE_POP_TIME = 0.35f;

    engine::Ref<Player> player;
    engine::Ref<BossPlayer> bossPlayer;
    engine::Ref<EnemyManager> enemyManager;
    engine::Ref<engine::Text> waveText;
    engine::Ref<EndlessDialog> endlessDialog;
    engine::Ref<TopUIDrop> topBar;
    // The fighter's shadow, shown once he has landed.
    engine::Ref<engine::GameObject> ShadowObj;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void StartGame();
    void CreatWaveWithTime();
    void CreateWave();
    void OnEnemyDead(engine::Object* obj);
    void Player_OnPlayerDeadInEndless();

    // The fighter has died: the run waits for (or shows) its result.
    bool RunOver() const { return runOver_; }
    // A wave's enemies are on the street (begun, not yet wiped out).
    bool WaveInProgress() const { return waveInProgress_; }

private:
    bool listening_ = false;
    bool waveQueued_ = false;
    bool waveInProgress_ = false;
    bool runOver_ = false;
};

} // namespace brawler
