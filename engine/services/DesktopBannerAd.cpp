/*
 * Simulates the life of a banner: a load settles its result when called but reports it after a
 * delay, and a success unlocks showing until the banner is destroyed. The loaded flag is not used
 * up by a show, so one load serves repeated shows. The reference to the strip doubles as the
 * showing state.
 */
#include "engine/services/DesktopBannerAd.h"

#include "engine/core/World.h"
#include "engine/services/AdCreative.h"
#include "engine/services/AdsScheduler.h"
#include "engine/services/AdsService.h"
#include "engine/services/DesktopAdsClient.h"

namespace engine {

void DesktopBannerAd::Load(LoadCallback done) {
    const AdsResult result = AdsService::Outcome() == AdsOutcome::Fail
                                 ? AdsResult::Error(DesktopAdsClient::NoFillMessage())
                                 : AdsResult::Success();
    Ref<DesktopBannerAd> self(this);
    AdsScheduler::After(DesktopAdsClient::NextLoadSeconds(), [self, result, done = std::move(done)] {
        if (self) self->Answer(result, done);
    });
}

void DesktopBannerAd::Answer(const AdsResult& result, const LoadCallback& done) {
    if (result.IsSuccess()) loaded_ = true;
    if (done) done(result);
}

void DesktopBannerAd::Show(std::function<void()> onAppeared) {
    if (!loaded_ || !World::HasCurrent()) return;
    // Showing again keeps the one strip that is up.
    if (!strip_) strip_ = AdCreative::BuildBanner(World::Current(), shown_++);
    // Called also when the strip was already up.
    if (onAppeared) onAppeared();
}

void DesktopBannerAd::Destroy() {
    // The strip is removed through its own world, which need not be the current one.
    if (strip_) strip_->world().Destroy(*strip_);
    strip_.Reset();
    loaded_ = false;
}

} // namespace engine
