#pragma once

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
};

} // namespace brawler
