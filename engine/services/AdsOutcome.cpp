/*
 * Converts the outcome switch to and from text, with the same four words both ways.
 */
#include "engine/services/AdsOutcome.h"

namespace engine {

// The match is exact, so "Skip" or an empty text gives nothing.
std::optional<AdsOutcome> ParseAdsOutcome(const std::string& text) {
    if (text == "finish") return AdsOutcome::Finish;
    if (text == "skip") return AdsOutcome::Skip;
    if (text == "fail") return AdsOutcome::Fail;
    if (text == "interactive") return AdsOutcome::Interactive;
    return std::nullopt;
}

const char* AdsOutcomeName(AdsOutcome outcome) {
    switch (outcome) {
    case AdsOutcome::Finish: return "finish";
    case AdsOutcome::Skip: return "skip";
    case AdsOutcome::Fail: return "fail";
    case AdsOutcome::Interactive: return "interactive";
    }
    // Reached only by a value outside the enum.
    return "finish";
}

} // namespace engine
