#pragma once
#include <optional>
#include <string>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/PerProcess.h"
#include "engine/core/Ref.h"
#include "game/core/PendingPayout.h"

namespace brawler {

class BossSceneController;
class Player;

// Runs one level of the "GamePlay" scene: the level map or a direct start, the
// fighter's drop and the ready banner, then a crowd fight (waves) or, every tenth
// level, the boss duel. It counts the kills (Soul), unlocks the next level on a win
// and 1.8 s after the outcome announces the result with 3 coins per kill.
// A level's outcome is decided once: the first Win() or Lose() stands.
// It knows neither the interface nor the duel: the level display and the duel
// controller listen to what it announces.
class GameManager : public engine::Component {
    // What the class keeps for the whole run; its handles below name its members.
    struct State {
        engine::Ref<GameManager> Instance;
        engine::Event<int> LevelChosen;
        engine::Event<bool> OnLevelMap;
        engine::Event<> OnGameStarted;
        engine::Event<> OnBossLevel;
        engine::Event<int, PendingPayout&> OnWinDue;
        engine::Event<int, PendingPayout&> OnLoseDue;
    };

public:
    static constexpr engine::PerProcess<&State::Instance> Instance{};
    // Raised with the level to be fought once it is settled: the drop begins (a direct
    // start, or a level picked on the map). What the scene showed before is no guide.
    static constexpr engine::PerProcess<&State::LevelChosen> LevelChosen{};
    // Raised before the first frame: true when the level map comes first, false when
    // the level starts at once.
    static constexpr engine::PerProcess<&State::OnLevelMap> OnLevelMap{};
    // Raised when the ready banner has finished and the fight is on.
    static constexpr engine::PerProcess<&State::OnGameStarted> OnGameStarted{};
    // Raised when a boss level begins: the duel controller runs the level from here
    // and announces its own result.
    static constexpr engine::PerProcess<&State::OnBossLevel> OnBossLevel{};
    // Raised 1.8 s after the outcome with the level's coins. Whoever shows the result
    // takes the payout over (HandOver) as its dialog counts the coins in; a payout
    // nobody takes is paid when the level flow goes.
    static constexpr engine::PerProcess<&State::OnWinDue> OnWinDue{};
    static constexpr engine::PerProcess<&State::OnLoseDue> OnLoseDue{};
    engine::Ref<engine::SkeletonGraphic> skeGraphicReady;
    // The scene's duel controller, which takes a boss level over when OnBossLevel is
    // raised (it listens itself); a boss level without one is an error.
    engine::Ref<BossSceneController> bossSceneController;
    engine::Ref<Player> player;
    // The duel fighter (a BossPlayer), switched on for a boss level only.
    engine::Ref<engine::Component> bossPlayer;
    int Soul = 0;
    int EnemyDeadCount = 0;
    bool IsGameStarted = false;
    engine::Ref<engine::GameObject> ShadowObj;

    static constexpr float DROP_Y = -5.15f;
    static constexpr float DROP_TIME = 0.5f;
    static constexpr int COIN_PER_KILL = 3;

    void StartGame();
    void OnEnemyDead(engine::Object* obj);
    void Win();
    void Lose();
    void AnimationState_Complete(const std::string& animationName);

    // Whether Win() or Lose() has decided this level.
    bool OutcomeDecided() const { return outcomeDecided_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ReleaseReadyBanner();
    void StartCrowdLevel(int level);
    void StartBossLevel();
    // False (with a warning) when the level already has its outcome.
    bool DecideOutcome(const char* outcome);
    int Level();

    bool dropping_ = false;
    bool levelBegun_ = false;
    bool outcomeDecided_ = false;
    bool listening_ = false;
    // The level this run fights, taken when the fight begins (or its outcome comes
    // first) and held to its outcome.
    std::optional<int> level_;
    // The level's coins, owed from the moment of the outcome until the dialog shows.
    PendingPayout payout_;
};

} // namespace brawler
