#include "app/RunReport.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace brawler {
namespace {
double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t i = std::min(v.size() - 1, std::size_t(p * double(v.size() - 1) + 0.5));
    return v[i];
}
} // namespace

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
        {"frames", Frames()},
        {"game_seconds", gameSeconds},
        {"wall_seconds", wallSeconds},
        {"frame_ms", {{"median", Percentile(frameMs_, 0.5)}, {"p99", Percentile(frameMs_, 0.99)}}},
    };
    return j.dump(2);
}

bool RunReport::Write(const std::string& path) const {
    std::ofstream out(path);
    if (!out) {
        engine::Log::Error("Cannot write the report to " + path);
        return false;
    }
    out << ToJson() << '\n';
    return bool(out);
}

} // namespace brawler
