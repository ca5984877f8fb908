/*
 * Keeps one player's verified results and turns them into board scores and stored JSON.
 */
#include "service/PlayerProgress.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace service {

void PlayerProgress::Apply(const SubmissionVerdict& verdict) {
    if (!verdict.accepted) return;
    // An endless run can only raise the best wave. A lost level, or one already counted, changes
    // no level but still pays its coins below.
    if (verdict.endless) wave_ = std::max<long long>(wave_, std::clamp(verdict.wave, 0, kMaxWave));
    else if (verdict.won && verdict.level >= 1 && verdict.level <= kMaxLevel && verdict.level > levelTop_)
        wonAhead_.insert(verdict.level);
    // A level counts once every one before it is verified.
    while (!wonAhead_.empty() && *wonAhead_.begin() <= levelTop_ + 1) {
        // With a top of 2 and level 4 waiting, winning 3 moves the top to 3 and then to 4, and
        // empties the set. The max keeps a stored entry at or below the top from lowering it.
        levelTop_ = std::max(levelTop_, *wonAhead_.begin());
        wonAhead_.erase(wonAhead_.begin());
    }
    coins_ += std::clamp(verdict.coins, 0LL, kMaxRunCoins);
}

long long PlayerProgress::Score(Board board) const {
    switch (board) {
    case Board::Level: return levelTop_;
    case Board::Endless: return wave_;
    case Board::Coins: return coins_;
    }
    return 0;
}

std::string PlayerProgress::ToJson() const {
    return nlohmann::json{{"level", levelTop_}, {"ahead", wonAhead_}, {"wave", wave_}, {"coins", coins_}}.dump();
}

std::optional<PlayerProgress> PlayerProgress::FromJson(const std::string& text) {
    if (text.empty()) return PlayerProgress{};
    // With exceptions off, bad text gives a discarded value, which is not an object; missing or
    // mistyped fields throw below instead.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    try {
        PlayerProgress p;
        p.levelTop_ = json.at("level").get<int>();
        p.wonAhead_ = json.at("ahead").get<std::set<int>>();
        p.wave_ = json.at("wave").get<long long>();
        p.coins_ = json.at("coins").get<long long>();
        return p;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

} // namespace service
