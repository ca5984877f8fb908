#pragma once
#include <deque>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace brawler {

class BossController;
class BossPlayer;
class EndlessDialog;
class TopUIDrop;
class WaveUI;

// The boss chain of every fifteenth endless wave ("EndlessBoss"): one boss, or both
// from wave 75, fought one after the other with a fresh arrow row for every exchange.
// The fighter has a single life: the first failed row brings the boss's finishing
// attack and ends the run, whose result dialog opens and pays once however many ways
// the defeat is reported. Beating the last boss leads back to "Endless" for the next
// wave. Boss health grows with the wave: 30 + wave / 2 + a random 0..9.
// Course: boss entering -> 1.5 s -> rows (row running <-> fighter attack) -> boss dead
// -> next boss entering, or "Endless" 1 s later; a failed row -> lost.
class EndlessBossSceneController : public engine::Component {
public:
    static constexpr float FIRST_ROW_DELAY = 1.5f;
    static constexpr float LOSE_DELAY = 2.0f;
    static constexpr float BACK_DELAY = 1.0f;
    static constexpr int TWO_BOSSES_FROM = 75;
    static constexpr int HEALTH_BASE = 30;
    static constexpr int HEALTH_RANDOM = 10;   // a random part of 0 .. HEALTH_RANDOM - 1
    static constexpr int CHAIN_WAVES = 15;

    std::vector<engine::Ref<BossController>> bossControllers;
    engine::Ref<BossPlayer> bossPlayer;
    engine::Ref<WaveUI> waveUI;
    engine::Ref<engine::GameObject> bossUI;
    bool isGameOver = false;
    engine::Ref<BossController> currentBoss;
    std::deque<engine::Ref<BossController>> bossQueue;
    engine::Ref<EndlessDialog> endlessDialog;
    engine::Ref<engine::Text> waveText;
    engine::Ref<TopUIDrop> topBar;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void BossAddDesign();
    void AddBoss(BossController& boss);
    void StartBossGame();
    void GoEnemyScene();
    void ShowLose();
    void GameOver() { isGameOver = true; }

    void BossAnimationController_AppearDone();
    void BossAnimationController_OnAttackComplete();
    void CurrentBoss_OnDead();
    void WaveUI_OnInputComplete();
    void WaveUI_OnInputFail();
    void BossPlayer_OnAttackComplete();
    void BossPlayer_OnBossPlayerDead();

    // The bosses of this chain in the order they were queued.
    const std::vector<engine::Ref<BossController>>& LineUp() const { return lineUp_; }
    // Neither beaten nor lost yet.
    bool ChainInProgress() const { return !lost_ && !beaten_; }
    bool Lost() const { return lost_; }

private:
    void SubscribeBoss(BossController& boss);
    void UnsubscribeBoss(BossController& boss);
    void Listen(bool on);

    std::vector<engine::Ref<BossController>> lineUp_;
    bool listening_ = false;
    bool lost_ = false;
    bool beaten_ = false;
};

} // namespace brawler
