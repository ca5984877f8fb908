#pragma once
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/services/RewardedAd.h"

namespace engine {

class AdOverlay;

// The desktop rewarded advertisement: a made-up video over the whole screen with a
// reward countdown. Closed before the countdown ends it is Skipped, afterwards
// Finished.
class DesktopRewardedAd : public RewardedAd, public Object {
public:
    void Load(LoadCallback done) override;
    bool IsReady() const override { return ready_; }
    void Show(ShowCallback done) override;
    bool IsShowing() const override;

private:
    void Answer(const AdsResult& result, const LoadCallback& done);

    Ref<AdOverlay> overlay_;
    bool ready_ = false;
};

} // namespace engine
