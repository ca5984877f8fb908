#pragma once

namespace brawler {

// The boss duel's tuning in one place: where a boss waits and how the arrow bar's
// time runs. A row of 3 or 4 arrows takes about 2.5 s; a perfect row ends between
// 1.0 and 1.5 s, a quick one (before 1.9 s) earns a word of praise.
struct DuelTuning {
    // Where a boss stands before it steps in for a short weapon (see BossController).
    static constexpr float kBossX = 6.5f;
    // How much of the time bar fills a second, and the window of a perfect row around
    // its middle.
    static constexpr float kBarSpeed = 0.4f;
    static constexpr float kPerfectValue = 0.5f;
    static constexpr float kPerfectDelta = 0.1f;
    // The lengths of a level duel's arrow rows.
    static constexpr const char* kDuelWave = "BWave/LevelDuel";
};

} // namespace brawler
