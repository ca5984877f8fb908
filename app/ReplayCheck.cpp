#include "app/ReplayCheck.h"

namespace brawler {

service::SubmissionCheck ReplayCheck::Make() {
    // Until this build plays replays back, no run can be verified, so none is put on
    // a board: a score the service has not replayed is never believed.
    return [](const std::string&) {
        service::SubmissionVerdict verdict;
        verdict.reason = "this service cannot play replays back yet";
        return verdict;
    };
}

} // namespace brawler
