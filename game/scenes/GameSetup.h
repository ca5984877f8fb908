#pragma once
#include <string>

namespace brawler {

// What the executable needs from the game: registering its scenes and templates,
// the built-in player, and the figures of a run's report.
class GameSetup {
public:
    // Registers every scene and template. Safe to call more than once.
    static void RegisterAll();
    // "good", "idle" or "mash"; installs the built-in player for the run.
    static void SetAutoplay(const std::string& mode);
    // "finish", "skip" or "fail": the fixed outcome of every advertisement.
    static void SetAdsOutcome(const std::string& outcome);
    // Called once per frame before the world steps (the built-in player taps here).
    static void BeforeFrame();

    // Report figures.
    static std::string Result();   // "win", "lose" or "none"
    static int Kills();
    static int Level();
    // A result dialog is up and the coin counter has nothing left to count.
    static bool ResultSettled();
};

} // namespace brawler
