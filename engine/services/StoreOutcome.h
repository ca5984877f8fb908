#pragma once
#include <optional>
#include <string>

namespace engine {

// How the desktop store answers, for runs without a player and for tests: Approve
// buys at the purchase sheet, Cancel cancels there, Defer leaves the payment waiting
// for approval, Fail has the payment declined, Offline makes every connect fail, and
// Interactive waits for the player's Buy or Cancel.
enum class StoreOutcome { Approve, Cancel, Defer, Fail, Offline, Interactive };

// "approve", "cancel", "defer", "fail", "offline" or "interactive"; nothing otherwise.
std::optional<StoreOutcome> ParseStoreOutcome(const std::string& text);
const char* StoreOutcomeName(StoreOutcome outcome);

} // namespace engine
