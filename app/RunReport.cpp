/*
 * Turns a run's totals into indented JSON and writes it to a file. ToJson reads the public fields
 * as they stand, so they must be filled in before Write; frame count and frame times come from
 * what AddFrame collected.
 */
#include "app/RunReport.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace brawler {

std::string RunReport::ToJson() const {
    nlohmann::json j = {
        {"scene", scene},
        {"result", result},
        {"level", level},
        {"kills", kills},
        {"coins", coins},
        {"coin_delta", coinDelta},
        {"current_level", currentLevel},
        {"endless_wave", endlessWave},
        {"pending", pending},
        {"pending_coins", pendingCoins},
        {"frames", Frames()},
        {"game_seconds", gameSeconds},
        {"wall_seconds", wallSeconds},
        {"first_frame_at", firstFrameAt},
        {"frame_ms", {{"median", frameMs_.Quantile(0.5)}, {"p99", frameMs_.Quantile(0.99)}}},
    };
    return j.dump(2);
}

bool RunReport::Write(const std::string& path) const {
    std::ofstream out(path);
    // Flushed here, as a full disk only shows once the bytes leave the buffer.
    if (out) out << ToJson() << '\n' << std::flush;
    // Tested after the flush, so a failed open and a failed write both end here.
    if (!out) engine::Log::Error("Cannot write the report to " + path);
    return bool(out);
}

} // namespace brawler
