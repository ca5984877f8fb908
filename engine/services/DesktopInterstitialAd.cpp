/*
 * Simulates a full-screen advertisement that a successful load makes available for one showing.
 * Loading settles its result when called and reports it after a delay. Showing uses up the loaded
 * flag and hands over to an overlay, whose open state then tells whether the advertisement is up.
 */
#include "engine/services/DesktopInterstitialAd.h"

#include "engine/core/Log.h"
#include "engine/services/AdOverlay.h"
#include "engine/services/AdsScheduler.h"
#include "engine/services/AdsService.h"
#include "engine/services/DesktopAdsClient.h"

namespace engine {

void DesktopInterstitialAd::Load(LoadCallback done) {
    const AdsResult result = AdsService::Outcome() == AdsOutcome::Fail
                                 ? AdsResult::Error(DesktopAdsClient::NoFillMessage())
                                 : AdsResult::Success();
    Ref<DesktopInterstitialAd> self(this);
    AdsScheduler::After(DesktopAdsClient::NextLoadSeconds(), [self, result, done = std::move(done)] {
        if (self) self->Answer(result, done);
    });
}

void DesktopInterstitialAd::Answer(const AdsResult& result, const LoadCallback& done) {
    if (result.IsSuccess()) loaded_ = true;
    if (done) done(result);
}

void DesktopInterstitialAd::Show(std::function<void()> onShown) {
    if (!loaded_) {
        Log::Warning("Interstitial advertisement not loaded yet; nothing shown");
        return;
    }
    // Returns before the flag is cleared, so an advertisement loaded while another is on screen is
    // kept for later.
    if (IsShowing()) return;
    loaded_ = false;
    overlay_ = AdOverlay::Open(AdOverlay::Kind::Interstitial, AdsService::Outcome(), nullptr);
    if (onShown) onShown();
}

bool DesktopInterstitialAd::IsShowing() const { return bool(overlay_) && overlay_->IsOpen(); }

} // namespace engine
