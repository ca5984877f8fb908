#pragma once
#include <memory>
#include <optional>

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

    static void SetSignInOutcome(SignInOutcome outcome) { signIn_ = outcome; }
    static SignInOutcome SignIn() { return signIn_.value_or(SignInOutcome::Ok); }
    static void SetShareOutcome(ShareOutcome outcome) { share_ = outcome; }
    static ShareOutcome Share();
    // Forgets the clients (the signed-in player with them) and the outcomes.
    static void Reset();

private:
    static inline std::shared_ptr<GameServiceClient> gameService_;
    static inline std::shared_ptr<SharingClient> sharing_;
    static inline std::optional<SignInOutcome> signIn_;
    static inline std::optional<ShareOutcome> share_;
};

} // namespace engine
