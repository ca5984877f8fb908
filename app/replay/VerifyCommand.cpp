/*
 * Turns a replay file into one printed line and an exit status, verifying only what loaded.
 */
#include "app/replay/VerifyCommand.h"

#include <ostream>

#include "app/replay/ReplayFile.h"
#include "app/replay/ReplayVerifier.h"

namespace brawler {

int VerifyCommand::Run(const std::string& path, std::ostream& out) {
    std::string error;
    const auto replay = ReplayFile::Load(path, error);
    if (!replay) {
        out << "refused: " << error << '\n';
        return 1;
    }
    const ReplayVerifier::Verdict verdict = ReplayVerifier::Verify(*replay);
    if (!verdict.accepted) {
        out << "refused: " << verdict.reason << '\n';
        return 1;
    }
    // Shows the outcome the playback reached, which by now equals the claim in the file.
    out << "accepted: " << ReplayVerifier::Describe(verdict.reached) << '\n';
    return 0;
}

} // namespace brawler
