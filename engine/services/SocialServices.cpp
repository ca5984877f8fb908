#include "engine/services/SocialServices.h"

#include <SDL.h>

#include "engine/services/Clipboard.h"
#include "engine/services/DesktopGameService.h"
#include "engine/services/DesktopSharingClient.h"
#include "engine/services/LeaderboardScreen.h"
#include "engine/services/ShareSheet.h"

namespace engine {

std::shared_ptr<GameServiceClient> SocialServices::GameService() {
    if (!gameService_) gameService_ = std::make_shared<DesktopGameService>([] { return SignIn(); });
    return gameService_;
}

std::shared_ptr<SharingClient> SocialServices::Sharing() {
    if (!sharing_) sharing_ = std::make_shared<DesktopSharingClient>([] { return Share(); });
    return sharing_;
}

void SocialServices::Install(std::shared_ptr<GameServiceClient> client) { gameService_ = std::move(client); }
void SocialServices::Install(std::shared_ptr<SharingClient> client) { sharing_ = std::move(client); }

ShareOutcome SocialServices::Share() {
    if (share_) return *share_;
    return SDL_WasInit(SDL_INIT_VIDEO) != 0 ? ShareOutcome::Interactive : ShareOutcome::Copy;
}

void SocialServices::Reset() {
    gameService_.reset();
    sharing_.reset();
    signIn_.reset();
    share_.reset();
    ShareSheet::CloseAll();
    if (LeaderboardScreen* screen = LeaderboardScreen::Current()) screen->Close();
    Clipboard::Reset();
}

} // namespace engine
