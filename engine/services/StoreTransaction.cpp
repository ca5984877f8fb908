/*
 * Converts transaction states to names, stored numbers to states and time stamps to UTC text. A
 * state outside the enum is named "Failed".
 */
#include "engine/services/StoreTransaction.h"

#include <ctime>

namespace engine {

const char* TransactionStateName(TransactionState state) {
    switch (state) {
    case TransactionState::Purchased: return "Purchased";
    case TransactionState::Restored: return "Restored";
    case TransactionState::Deferred: return "Deferred";
    case TransactionState::Failed: return "Failed";
    }
    return "Failed";
}

std::optional<TransactionState> TransactionStateFromInt(long long value) {
    // Checked before the cast, so 4 gives nothing; a new state must raise the limit.
    if (value < 0 || value > 3) return std::nullopt;
    return TransactionState(value);
}

std::string StoreTransaction::FormatTime(std::int64_t seconds) {
    const std::time_t t = std::time_t(seconds);
    std::tm utc{};
    // A year too large for the calendar fields leaves the plain number of seconds.
    if (!gmtime_r(&t, &utc)) return std::to_string(seconds);
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
    return text;
}

} // namespace engine
