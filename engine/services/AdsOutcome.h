#pragma once
#include <optional>
#include <string>

namespace engine {

// How the desktop advertisement providers behave, for runs without a player and for
// tests: Finish plays every advertisement to its end, Skip closes it early, Fail makes
// every load fail, Interactive waits for the player's close button.
enum class AdsOutcome { Finish, Skip, Fail, Interactive };

// "finish", "skip", "fail" or "interactive"; nothing for any other text.
std::optional<AdsOutcome> ParseAdsOutcome(const std::string& text);
const char* AdsOutcomeName(AdsOutcome outcome);

} // namespace engine
