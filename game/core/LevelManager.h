#pragma once
#include <optional>

#include "engine/core/Event.h"
#include "engine/core/PerProcess.h"
#include "engine/core/Process.h"

namespace brawler {

// The highest unlocked level and the level being played, stored as plain integers.
// Both are read within their bounds whatever the store holds (a file edited by
// hand, an old save): the current level within 1 and MaxLevel, the chosen level
// within 1 and the current level, so a stored 0 cannot lock the map and a stored
// two billion cannot reach a fight. Two copies of the game on one save each play
// their own level: once a copy has chosen one, its choice is held in the process
// (and still stored, for the map of the next start), and what another copy stores
// meanwhile changes neither the level it fights nor the unlock its win decides.
class LevelManager {
    struct State {
        std::optional<int> chosen;
        engine::Event<int> ChoiceLevelChanged;
    };
    static State& S() { return engine::Process::Current().Get<State>(); }

public:
    static constexpr int MaxLevel = 50;
    // Every tenth level is a boss duel: level 10 the first boss, level 20 the second.
    static constexpr int BossEvery = 10;

    static constexpr bool IsBossLevel(int level) { return level % BossEvery == 0; }
    // Which boss duel a boss level is, counting from 1.
    static constexpr int BossNumber(int level) { return level / BossEvery; }

    // Where the highest level reached is saved.
    static constexpr const char* CURRENT_LEVEL_KEY = "LevelManager_CurrentLevel";
    static int CurrentLevel();
    // Values above MaxLevel are ignored.
    static void CurrentLevel(int v);
    // This copy's choice once it made one, else the stored one.
    static int ChoiceLevel();
    // Values above MaxLevel store MaxLevel.
    static void ChoiceLevel(int v);
    // The unlock a win of level brings, decided against the stored current level
    // (inside the win's transaction): the next level opens only once level itself
    // was open, and the current level never goes down.
    static void UnlockAfterWin(int level);
    // Raises the current level to v (within 1 and MaxLevel) when it is lower: a
    // start on a level of one's own choosing (--level, a test) unlocks it first, as
    // the chosen level never reads above the current one.
    static void UnlockUpTo(int v);
    // Raised with the chosen level as it now reads after every ChoiceLevel(v), so a
    // display follows the level without asking the store each frame.
    static constexpr engine::PerProcess<&State::ChoiceLevelChanged> ChoiceLevelChanged{};
};

} // namespace brawler
