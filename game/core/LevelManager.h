#pragma once
#include "engine/core/Event.h"

namespace brawler {

// The highest unlocked level and the level being played, stored as plain integers.
class LevelManager {
public:
    static constexpr int MaxLevel = 50;

    static int CurrentLevel();
    // Values above MaxLevel are ignored.
    static void CurrentLevel(int v);
    static int ChoiceLevel();
    // Values above MaxLevel store MaxLevel.
    static void ChoiceLevel(int v);
    // Raised with the stored value after every ChoiceLevel(v), so a display follows
    // the level without asking the store each frame.
    static inline engine::Event<int> ChoiceLevelChanged;
};

} // namespace brawler
