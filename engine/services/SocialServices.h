#pragma once
#include <memory>
#include <optional>

#include "engine/core/Process.h"
#include "engine/services/GameServiceClient.h"
#include "engine/services/GameServiceOutcome.h"
#include "engine/services/SharingClient.h"

namespace engine {

// The mobile services kit's game service and sharing: hands out their clients (the
// desktop providers unless others were installed) and holds the outcome switches the
// desktop providers follow. Defaults: sign-in succeeds; a run with a window waits
// for the player at the share sheet, a headless run copies.
class SocialServices {
public:
    static std::shared_ptr<GameServiceClient> GameService();
    static std::shared_ptr<SharingClient> Sharing();
    static void Install(std::shared_ptr<GameServiceClient> client);
    static void Install(std::shared_ptr<SharingClient> client);

    static void SetSignInOutcome(SignInOutcome outcome) { S().signIn_ = outcome; }
    static SignInOutcome SignIn() { return S().signIn_.value_or(SignInOutcome::Ok); }
    static void SetShareOutcome(ShareOutcome outcome) { S().share_ = outcome; }
    static ShareOutcome Share();

private:
    struct State {
        std::shared_ptr<GameServiceClient> gameService_;
        std::shared_ptr<SharingClient> sharing_;
        std::optional<SignInOutcome> signIn_;
        std::optional<ShareOutcome> share_;
    };
    static State& S() { return Process::Current().Get<State>(); }
};

} // namespace engine
