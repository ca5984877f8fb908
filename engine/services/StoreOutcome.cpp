/*
 * Maps store outcomes to their names and back through one table, so both directions agree.
 */
#include "engine/services/StoreOutcome.h"

#include <array>
#include <utility>

namespace engine {
namespace {

constexpr std::array<std::pair<StoreOutcome, const char*>, 6> kNames{{
    {StoreOutcome::Approve, "approve"},
    {StoreOutcome::Cancel, "cancel"},
    {StoreOutcome::Defer, "defer"},
    {StoreOutcome::Fail, "fail"},
    {StoreOutcome::Offline, "offline"},
    {StoreOutcome::Interactive, "interactive"},
}};

} // namespace

// The match is exact, case included: "Approve" gives nothing.
std::optional<StoreOutcome> ParseStoreOutcome(const std::string& text) {
    for (const auto& [outcome, name] : kNames)
        if (text == name) return outcome;
    return std::nullopt;
}

const char* StoreOutcomeName(StoreOutcome outcome) {
    for (const auto& [value, name] : kNames)
        if (value == outcome) return name;
    // Reached only by a value missing from kNames; a new outcome needs its row there.
    return "approve";
}

} // namespace engine
