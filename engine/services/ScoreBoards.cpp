/*
 * Stores each board's submissions as a JSON array under its own settings key, oldest first. Submit
 * reads the list, appends, trims it and writes it back; Best and Submissions read it afresh at
 * each call. Parse is lenient, so one damaged row does not cost the others. The list of boards
 * comes from a resource instead, with built-in boards to fall back on.
 */
#include "engine/services/ScoreBoards.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/AssetError.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/store/SettingsStore.h"

namespace engine {
namespace {

constexpr const char* kListing = "GameService/Leaderboards";

std::vector<ScoreBoards::Submission> Parse(const std::string& board, const std::string& text) {
    std::vector<ScoreBoards::Submission> out;
    // With exceptions turned off, broken text gives a discarded value, which is not an array and
    // so takes the warning path below.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_array()) {
        Log::Warning("Leaderboard " + board + " is not readable; it starts empty");
        return out;
    }
    for (const auto& row : json) {
        // A row without a whole-number score is skipped; a missing context or time reads as 0.
        if (!row.is_object() || !row.contains("score") || !row["score"].is_number_integer()) continue;
        const auto number = [&row](const char* field) -> std::int64_t {
            return row.contains(field) && row[field].is_number_integer() ? row[field].get<std::int64_t>() : 0;
        };
        out.push_back({row["score"].get<std::int64_t>(), int(number("context")), number("time")});
    }
    return out;
}

// The strict comparison lets the earliest of equal scores win: 5, 9, 9 gives index 1. An empty
// list also gives 0, so callers must check for that first.
std::size_t BestIndex(const std::vector<ScoreBoards::Submission>& rows) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < rows.size(); ++i)
        if (rows[i].score > rows[best].score) best = i;
    return best;
}

} // namespace

std::vector<ScoreBoards::Submission> ScoreBoards::Submissions(const std::string& board) {
    const SettingsStore& store = SettingsStore::Current();
    const std::string key = kKeyPrefix + board;
    if (!store.HasKey(key)) return {};
    return Parse(board, store.GetString(key, "[]"));
}

void ScoreBoards::Submit(const std::string& board, const Submission& submission) {
    std::vector<Submission> rows = Submissions(board);
    rows.push_back(submission);
    // The new row can itself be dropped from view but not here, as removal is at the old end: 3,
    // 4, 7 loses the 3, while 9, 4, 7 keeps its best and loses the 4.
    while (rows.size() > kMaxKept) {
        // The oldest goes, unless it is the best.
        rows.erase(rows.begin() + (BestIndex(rows) == 0 ? 1 : 0));
    }
    nlohmann::json json = nlohmann::json::array();
    for (const Submission& row : rows) json.push_back({{"score", row.score}, {"context", row.context}, {"time", row.time}});
    SettingsStore::Current().SetString(kKeyPrefix + board, json.dump());
}

ScoreBoards::Submission ScoreBoards::Best(const std::string& board) {
    const std::vector<Submission> rows = Submissions(board);
    // The score of -1 marks a board without submissions; LeaderboardScreen tests for a negative
    // score.
    if (rows.empty()) return {-1, 0, 0};
    return rows[BestIndex(rows)];
}

// All or nothing: an error in any entry discards the boards read so far and returns the built-in
// three, so the screen still has tabs. A missing unit is allowed and reads as empty.
std::vector<ScoreBoards::Board> ScoreBoards::Listing() {
    try {
        const nlohmann::json json = Resources::LoadJson(kListing);
        const JsonReader listing(json, Resources::PathOf(kListing).string());
        std::vector<Board> boards;
        for (const JsonReader& b : listing.Array("Leaderboards"))
            boards.push_back({b.Get<std::string>("Id"), b.Get<std::string>("Title"), b.Get<std::string>("Unit", "")});
        return boards;
    } catch (const std::exception& error) {
        Log::Warning(std::string("Leaderboard listing: ") + error.what());
        return {{"level", "LEVEL REACHED", "level"}, {"endless", "ENDLESS WAVE", "wave"}, {"coins", "COINS", "coins"}};
    }
}

} // namespace engine
