/*
 * Turns the text of a leaderboard answer into a BoardStanding. Parse checks the outer object,
 * ListOf walks the two lists and EntryOf checks a single row; a bad row that is read rejects the
 * whole answer instead of being left out. Fields are tested for their type before they are read,
 * since the JSON library throws on a mismatched get.
 */
#include "engine/services/BoardStanding.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// The longest name or id kept from an answer: a hostile service cannot make a row
// of the screen arbitrarily long.
constexpr std::size_t kMaxText = 64;

std::optional<BoardStanding::Entry> EntryOf(const nlohmann::json& row) {
    if (!row.is_object()) return std::nullopt;
    const auto rank = row.find("rank");
    const auto player = row.find("player");
    const auto score = row.find("score");
    if (rank == row.end() || !rank->is_number_integer() || rank->get<std::int64_t>() < 1) return std::nullopt;
    if (player == row.end() || !player->is_string()) return std::nullopt;
    if (score == row.end() || !score->is_number_integer()) return std::nullopt;
    BoardStanding::Entry entry;
    entry.rank = rank->get<std::int64_t>();
    entry.player = player->get<std::string>().substr(0, kMaxText);
    entry.score = score->get<std::int64_t>();
    // The name is optional: without a text one the row shows the player's id.
    if (const auto name = row.find("name"); name != row.end() && name->is_string())
        entry.name = name->get<std::string>().substr(0, kMaxText);
    else entry.name = entry.player;
    return entry;
}

bool ListOf(const nlohmann::json& json, const char* field, std::vector<BoardStanding::Entry>& out) {
    const auto list = json.find(field);
    if (list == json.end()) return true;
    if (!list->is_array()) return false;
    for (const auto& row : *list) {
        // Rows past the limit are not even checked, so a malformed 101st row does not reject the
        // answer.
        if (out.size() >= BoardStanding::kMaxRows) break;
        const auto entry = EntryOf(row);
        if (!entry) return false;
        out.push_back(*entry);
    }
    return true;
}

} // namespace

std::optional<BoardStanding> BoardStanding::Parse(const std::string& text) {
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    // With exceptions turned off, broken JSON gives a discarded value, which is not an object
    // either, so one test covers both cases.
    if (!json.is_object()) return std::nullopt;
    BoardStanding standing;
    const auto board = json.find("board");
    if (board == json.end() || !board->is_string()) return std::nullopt;
    standing.board = board->get<std::string>().substr(0, kMaxText);
    if (const auto total = json.find("total"); total != json.end() && total->is_number_integer())
        standing.total = total->get<std::int64_t>();
    if (!ListOf(json, "top", standing.top) || !ListOf(json, "around", standing.around)) return std::nullopt;
    if (const auto me = json.find("me"); me != json.end() && !me->is_null()) {
        // The player's own place may leave the id out: it is the asker's.
        nlohmann::json row = *me;
        // The empty id satisfies EntryOf, which insists on a player; a missing name then becomes
        // empty too. Rank and score are still required.
        if (row.is_object() && !row.contains("player")) row["player"] = "";
        standing.me = EntryOf(row);
        if (!standing.me) return std::nullopt;
    }
    return standing;
}

} // namespace engine
