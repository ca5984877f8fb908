/*
 * Simulates a rewarded advertisement: a load, answered after a delay, allows one showing, and the
 * overlay then takes over the caller's callback. The outcome switch is read when the load is
 * requested and again when the overlay opens, so a change in between affects the showing alone.
 */
#include "engine/services/DesktopRewardedAd.h"

#include "engine/core/Log.h"
#include "engine/services/AdOverlay.h"
#include "engine/services/AdsScheduler.h"
#include "engine/services/AdsService.h"
#include "engine/services/DesktopAdsClient.h"

namespace engine {

void DesktopRewardedAd::Load(LoadCallback done) {
    const AdsResult result = AdsService::Outcome() == AdsOutcome::Fail
                                 ? AdsResult::Error(DesktopAdsClient::NoFillMessage())
                                 : AdsResult::Success();
    Ref<DesktopRewardedAd> self(this);
    AdsScheduler::After(DesktopAdsClient::NextLoadSeconds(), [self, result, done = std::move(done)] {
        if (self) self->Answer(result, done);
    });
}

void DesktopRewardedAd::Answer(const AdsResult& result, const LoadCallback& done) {
    if (result.IsSuccess()) ready_ = true;
    if (done) done(result);
}

void DesktopRewardedAd::Show(ShowCallback done) {
    // A refused show still answers, with Failed, and leaves a ready advertisement unused.
    if (!ready_ || IsShowing()) {
        Log::Warning("Rewarded advertisement not ready; nothing shown");
        if (done) done(ShowResult::Failed);
        return;
    }
    ready_ = false;
    overlay_ = AdOverlay::Open(AdOverlay::Kind::Rewarded, AdsService::Outcome(), std::move(done));
}

bool DesktopRewardedAd::IsShowing() const { return bool(overlay_) && overlay_->IsOpen(); }

} // namespace engine
