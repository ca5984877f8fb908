#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace brawler {

class BossPlayer;
class WaveUI;
class BossController;

// Runs the boss duel of every tenth level: picks and introduces the boss, forwards
// taps to the arrow bar, turns its verdicts into attacks, and ends with a payout.
class BossSceneController : public engine::Component {
public:
    engine::Ref<BossPlayer> player;
    engine::Ref<WaveUI> waveUI;
    engine::Ref<engine::GameObject> bossUI;
    std::vector<engine::Ref<BossController>> bosses;
    bool isGameOver = false;
    engine::Ref<BossController> currentBoss;
    int AttackCorrect = 0;
    bool isBossAppered = false;

    void Update() override;
    void OnDestroy() override;

    void StartBossGame();
    void InitBoss();
    void ShowWin();
    void ShowLose();

    void BossAnimationController_AppearDone();
    void BossAnimationController_OnAttackComplete();
    void WaveUI_OnInputFail();
    void WaveUI_OnInputComplete();
    void BossPlayer_OnAttackComplete();
    void CurrentBoss_OnDead();
};

} // namespace brawler
