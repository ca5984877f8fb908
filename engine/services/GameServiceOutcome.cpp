/*
 * Turns switch words into outcomes by exact, case-sensitive match; other text, such as "OK" or an
 * empty string, gives nullopt, leaving the caller to handle it.
 */
#include "engine/services/GameServiceOutcome.h"

namespace engine {

std::optional<SignInOutcome> ParseSignInOutcome(const std::string& text) {
    if (text == "ok") return SignInOutcome::Ok;
    if (text == "fail") return SignInOutcome::Fail;
    return std::nullopt;
}

std::optional<ShareOutcome> ParseShareOutcome(const std::string& text) {
    if (text == "copy") return ShareOutcome::Copy;
    if (text == "cancel") return ShareOutcome::Cancel;
    if (text == "interactive") return ShareOutcome::Interactive;
    return std::nullopt;
}

} // namespace engine
