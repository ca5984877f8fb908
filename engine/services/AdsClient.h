#pragma once
#include <functional>

#include "engine/services/AdsResult.h"
#include "engine/services/BannerAd.h"
#include "engine/services/InterstitialAd.h"
#include "engine/services/RewardedAd.h"

namespace engine {

// The advertisement client of one ad network: initialised once per run, then it
// serves a banner, an interstitial and a rewarded advertisement.
class AdsClient {
public:
    using InitCallback = std::function<void(const AdsResult&)>;

    virtual ~AdsClient() = default;
    virtual bool IsInitialized() const = 0;
    // Calls done when the client is ready (at once when it already is).
    virtual void Initialize(InitCallback done) = 0;
    virtual BannerAd& Banner() = 0;
    virtual InterstitialAd& Interstitial() = 0;
    virtual RewardedAd& Rewarded() = 0;
};

} // namespace engine
