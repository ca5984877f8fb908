#pragma once
#include <cstdint>
#include <string>

#include "app/FrameTimeSummary.h"

namespace brawler {

// The JSON summary written by --report at exit.
class RunReport {
public:
    void AddFrame(double milliseconds) { frameMs_.Add(milliseconds); }
    long long Frames() const { return frameMs_.Count(); }

    std::string scene;
    std::string result = "none";
    int level = 0;
    int kills = 0;
    std::int64_t coins = 0;
    std::int64_t coinDelta = 0;
    int currentLevel = 0;
    int endlessWave = 0;
    // Changes decided in the run that the save could not take by its end (another
    // program held it): "pending": true, and the coins not yet in "coins".
    bool pending = false;
    std::int64_t pendingCoins = 0;
    double gameSeconds = 0;
    double wallSeconds = 0;
    // When the first frame was drawn and shown, in seconds since the Unix epoch (0 before
    // it): what a start costs a player, whatever the program's exit takes after.
    double firstFrameAt = 0;

    std::string ToJson() const;
    // False (with an error logged) when the file cannot be written.
    bool Write(const std::string& path) const;

private:
    // A fixed-size summary: a week-long run reports in the memory of a short one.
    FrameTimeSummary frameMs_;
};

} // namespace brawler
