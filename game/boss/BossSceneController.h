#pragma once
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/PerProcess.h"
#include "engine/core/Ref.h"
#include "game/core/PendingPayout.h"

namespace brawler {

class BossPlayer;
class WaveUI;
class BossController;

// Runs the boss duel of every tenth level: picks and introduces the boss, forwards
// taps to the arrow bar, turns its verdicts into attacks, and ends with a payout.
// Course: idle -> boss entering -> 1.5 s -> rows (row running <-> attack playing) ->
// won (boss dead, result 1.8 s later) or lost (finishing attack, result 3.8 s after
// the failed row). A duel pays 20 coins per completed fighter attack plus 20; the
// attack that kills the boss ends after it died and is not counted. It starts when
// the level flow announces a boss level, and announces its result for the level
// display to show.
class BossSceneController : public engine::Component {
    // What the class keeps for the whole run; its handles below name its members.
    struct State {
        engine::Event<int, PendingPayout&> OnWinDue;
        engine::Event<int, PendingPayout&> OnLoseDue;
    };

public:
    // Raised when the result dialog is due, with the duel's coins; as the level
    // flow's (GameManager::OnWinDue): whoever shows it takes the payout over.
    static constexpr engine::PerProcess<&State::OnWinDue> OnWinDue{};
    static constexpr engine::PerProcess<&State::OnLoseDue> OnLoseDue{};

    engine::Ref<BossPlayer> player;
    engine::Ref<WaveUI> waveUI;
    engine::Ref<engine::GameObject> bossUI;
    std::vector<engine::Ref<BossController>> bosses;
    bool isGameOver = false;
    engine::Ref<BossController> currentBoss;
    int AttackCorrect = 0;
    bool isBossAppered = false;

    static constexpr float FIRST_ROW_DELAY = 1.5f;
    static constexpr float LOSE_DELAY = 2.0f;
    static constexpr int COIN_PER_ATTACK = 20;
    static constexpr int COIN_BASE = 20;
    static constexpr int HEALTH_OVER_LEVEL = 30;

    void Awake() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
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

    // The coins a duel pays with AttackCorrect completed attacks.
    int Payout() const { return COIN_PER_ATTACK * AttackCorrect + COIN_BASE; }

private:
    void ReadTaps() const;
    void RemoveBossListeners();
    void RemoveBarListeners();
    int Level();

    bool barListening_ = false;
    // The level of this duel, taken when its boss is set up (or its outcome comes
    // first) and held to its outcome.
    std::optional<int> level_;
    // The duel's coins, owed from the outcome until the dialog shows.
    PendingPayout payout_;
};

} // namespace brawler
