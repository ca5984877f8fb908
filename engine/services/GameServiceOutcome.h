#pragma once
#include <optional>
#include <string>

namespace engine {

// Whether the desktop game service lets the player sign in ("ok") or not ("fail").
enum class SignInOutcome { Ok, Fail };
std::optional<SignInOutcome> ParseSignInOutcome(const std::string& text);

// How the desktop share sheet answers: Copy, Cancel, or Interactive (the player).
enum class ShareOutcome { Copy, Cancel, Interactive };
std::optional<ShareOutcome> ParseShareOutcome(const std::string& text);

} // namespace engine
