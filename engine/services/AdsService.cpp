/*
 * Holds one client and an optional outcome per process, making the desktop client on first
 * request.
 */
#include "engine/services/AdsService.h"

#include <SDL.h>

#include "engine/services/AdOverlay.h"
#include "engine/services/DesktopAdsClient.h"

namespace engine {

// The network is not looked at: each one gets the same client.
std::shared_ptr<AdsClient> AdsService::GetClient(AdNetwork) {
    if (!S().client_) S().client_ = std::make_shared<DesktopAdsClient>();
    return S().client_;
}

void AdsService::Install(std::shared_ptr<AdsClient> client) { S().client_ = std::move(client); }

void AdsService::SetOutcome(AdsOutcome outcome) { S().outcome_ = outcome; }

AdsOutcome AdsService::Outcome() {
    // An explicit outcome wins over the window check.
    if (S().outcome_) return *S().outcome_;
    // Only a run with a window has someone to press the close button.
    return SDL_WasInit(SDL_INIT_VIDEO) != 0 ? AdsOutcome::Interactive : AdsOutcome::Finish;
}

// Asks without creating a client, since none means nothing is showing.
bool AdsService::AnyAdShowing() {
    if (!S().client_) return false;
    return S().client_->Interstitial().IsShowing() || S().client_->Rewarded().IsShowing();
}

void AdsService::Reset() {
    S().client_.reset();
    S().outcome_.reset();
    AdOverlay::CloseAll();
}

} // namespace engine
