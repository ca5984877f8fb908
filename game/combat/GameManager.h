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

class BossPlayer;
class BossSceneController;
class Player;

// Runs one level of the "GamePlay" scene: the level map or a direct start, the
// fighter's drop and the ready banner, then a crowd fight (waves) or, every tenth
// level, the boss duel. It counts the kills (Soul), unlocks the next level on a win
// and 1.8 s after the outcome opens the win or lose dialog with 3 coins per kill.
// A level's outcome is decided once: the first Win() or Lose() stands.
class GameManager : public engine::Component {
    // What the class keeps for the whole run; its handles below name its members.
    struct State {
        engine::Ref<GameManager> Instance;
        engine::Event<int> LevelChosen;
    };

public:
    static constexpr engine::PerProcess<&State::Instance> Instance{};
    // Raised with the level to be fought once it is settled: the drop begins (a direct
    // start, or a level picked on the map). What the scene showed before is no guide.
    static constexpr engine::PerProcess<&State::LevelChosen> LevelChosen{};
    engine::Ref<engine::SkeletonGraphic> skeGraphicReady;
    engine::Ref<BossSceneController> bossSceneController;
    engine::Ref<Player> player;
    engine::Ref<BossPlayer> bossPlayer;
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
    void ShowTopBar() const;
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
