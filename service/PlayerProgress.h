#pragma once
#include <optional>
#include <set>
#include <string>

#include "service/Board.h"
#include "service/SubmissionVerdict.h"

namespace service {

// What the service has verified of one player: the won levels (the contiguous run
// from level 1 as its top, the ones won beyond a gap kept until the gap closes), the
// best endless wave and the coins all accepted runs paid. Its scores are what the
// boards show for the player.
class PlayerProgress {
public:
    // Beyond these a verdict is not believed even from the verifier.
    static constexpr int kMaxLevel = 10000;
    static constexpr int kMaxWave = 1000000;
    static constexpr long long kMaxRunCoins = 100000000;

    // Adds an accepted run's result.
    void Apply(const SubmissionVerdict& verdict);
    long long Score(Board board) const;

    std::string ToJson() const;
    // Nothing when the stored text is not a progress record ("" is a new player's).
    static std::optional<PlayerProgress> FromJson(const std::string& text);

private:
    int levelTop_ = 0;
    std::set<int> wonAhead_; // won levels above levelTop_ + 1
    long long wave_ = 0;
    long long coins_ = 0;
};

} // namespace service
