#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"

namespace brawler {

// One recorded fight: a level (its crowd or its boss duel) or an endless run, from
// the load of its scene to the next scene load or the end of the run. What decides
// how it goes: the rules it was played under, the seed of the simulation's
// generator, where it began (the scene, the level, the game clock as the fight found
// it), the saved values the fight reads (the equipped weapon and skin, the
// first-level hint, the endless wave it carries on from, the level reached), every frame's time and
// every input with the frame it was fed on. And what the player says it reached,
// which a verification checks by playing it back.
struct Replay {
    // Raised whenever a change to the fight would play an old replay differently,
    // or a replay reads differently. 2: the clock's start, the advertisement up at
    // the start, and the result, level and wave taken from the result the fight decided.
    static constexpr int kRulesVersion = 2;
    // The game clock a fight may start at: a year of play.
    static constexpr double kMaxClock = 365.0 * 24 * 3600;
    static constexpr float kMaxTimeScale = 100.0f;
    // What a replay may hold at most: an hour at 100 frames a second, a few inputs a
    // frame on average; the file as a whole is bounded too.
    static constexpr std::size_t kMaxFrames = 360'000;
    static constexpr std::size_t kMaxInputs = 500'000;
    static constexpr std::size_t kMaxInputsPerFrame = 64;
    static constexpr std::size_t kMaxFileBytes = 32u << 20;
    // A frame's time as the game takes it from the clock: clamped to this range.
    static constexpr float kMinFrameTime = 1.0f / 10000.0f;
    static constexpr float kMaxFrameTime = 0.1f;
    // Every this many frames the recording keeps the fight's fingerprint, and once
    // more after the last frame.
    static constexpr std::size_t kCheckEvery = 30;

    // A saved value the fight reads, as it stood when the fight began.
    struct StoredValue {
        std::string key;
        bool isInt = false;
        int intValue = 0;
        std::string stringValue;
        bool operator==(const StoredValue&) const = default;
    };
    struct Input {
        std::uint32_t frame = 0;
        engine::InputEvent event;
        bool operator==(const Input&) const = default;
    };
    // The fight's fingerprint (FightFingerprint) after a frame.
    struct Check {
        std::uint32_t frame = 0;
        std::uint64_t fingerprint = 0;
        bool operator==(const Check&) const = default;
    };
    // What a fight reached (FightOutcome): the result it decided, or, when it decided
    // none, what the screen shows at its end.
    struct Outcome {
        std::string result = "none"; // "win", "lose" or "none"
        int level = 0;               // the level fought
        int wave = 0;                // the endless wave reached, or the stored one at the end
        std::int64_t coins = 0;      // the coins the fight paid into the wallet
        bool operator==(const Outcome&) const = default;
    };

    int rulesVersion = kRulesVersion;
    std::uint64_t seed = 0;
    std::string scene;      // "GamePlay", "Endless" or "EndlessBoss"
    int level = 1;          // the level of a "GamePlay" fight
    // The game clock, scaled and unscaled, and its scale when the fight's scene loaded.
    double clock = 0.0;
    double unscaledClock = 0.0;
    float timeScale = 1.0f;
    // The advertisement that was up when the fight's scene loaded (the one the button
    // that loaded it put up): "interstitial", "rewarded", or "" for none, and the
    // seconds it had been up.
    std::string advert;
    float advertElapsed = 0.0f;
    std::string ads;        // the advertisements' fixed outcome: "finish", "skip", "fail", or "" for the window's own
    std::vector<StoredValue> stored;
    std::vector<float> frameTimes;
    std::vector<Input> inputs; // in the order they were fed, frames never going back
    std::vector<Check> checks; // frames rising; may be empty
    Outcome claim;

    bool operator==(const Replay&) const = default;

    // The saved values a fight reads; a replay may set no others.
    static const std::vector<std::string>& StoredKeys();
    // The scenes a recorded fight may begin in.
    static bool IsFightScene(const std::string& scene);
};

} // namespace brawler
