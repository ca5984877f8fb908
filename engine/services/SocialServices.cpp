/*
 * Creates each desktop provider at the first request and keeps it in the process state. The
 * providers get functions instead of values, so an outcome set after their creation can still
 * reach them.
 */
#include "engine/services/SocialServices.h"

#include <SDL.h>

#include "engine/services/Clipboard.h"
#include "engine/services/DesktopGameService.h"
#include "engine/services/DesktopSharingClient.h"
#include "engine/services/LeaderboardScreen.h"
#include "engine/services/ShareSheet.h"

namespace engine {

std::shared_ptr<GameServiceClient> SocialServices::GameService() {
    if (!S().gameService_) S().gameService_ = std::make_shared<DesktopGameService>([] { return SignIn(); });
    return S().gameService_;
}

std::shared_ptr<SharingClient> SocialServices::Sharing() {
    if (!S().sharing_) S().sharing_ = std::make_shared<DesktopSharingClient>([] { return Share(); });
    return S().sharing_;
}

// Installing null drops the current client, and the next GameService call builds the desktop one
// again.
void SocialServices::Install(std::shared_ptr<GameServiceClient> client) { S().gameService_ = std::move(client); }
void SocialServices::Install(std::shared_ptr<SharingClient> client) { S().sharing_ = std::move(client); }

// An outcome that was set wins over the check for a window.
ShareOutcome SocialServices::Share() {
    if (S().share_) return *S().share_;
    return SDL_WasInit(SDL_INIT_VIDEO) != 0 ? ShareOutcome::Interactive : ShareOutcome::Copy;
}

} // namespace engine
