#include "engine/services/AdsService.h"

#include <SDL.h>

#include "engine/services/AdOverlay.h"
#include "engine/services/DesktopAdsClient.h"

namespace engine {

std::shared_ptr<AdsClient> AdsService::GetClient(AdNetwork) {
    if (!client_) client_ = std::make_shared<DesktopAdsClient>();
    return client_;
}

void AdsService::Install(std::shared_ptr<AdsClient> client) { client_ = std::move(client); }

void AdsService::SetOutcome(AdsOutcome outcome) { outcome_ = outcome; }

AdsOutcome AdsService::Outcome() {
    if (outcome_) return *outcome_;
    // Only a run with a window has someone to press the close button.
    return SDL_WasInit(SDL_INIT_VIDEO) != 0 ? AdsOutcome::Interactive : AdsOutcome::Finish;
}

bool AdsService::AnyAdShowing() {
    if (!client_) return false;
    return client_->Interstitial().IsShowing() || client_->Rewarded().IsShowing();
}

void AdsService::Reset() {
    client_.reset();
    outcome_.reset();
    AdOverlay::CloseAll();
}

} // namespace engine
