#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/services/AdsClient.h"
#include "engine/services/DesktopBannerAd.h"
#include "engine/services/DesktopInterstitialAd.h"
#include "engine/services/DesktopRewardedAd.h"

namespace engine {

// The desktop stand-in for an ad network's client. It behaves like the real service:
// initialising and loading take a moment of unscaled time, loads fail when the
// outcome switch says so, and the interstitial and rewarded advertisements are
// full-screen overlays with a countdown and a close button.
class DesktopAdsClient : public AdsClient, public Object {
public:
    static constexpr float kInitSeconds = 0.2f;
    static constexpr float kLoadSecondsMin = 0.5f;
    static constexpr float kLoadSecondsMax = 1.0f;

    bool IsInitialized() const override { return initialized_; }
    void Initialize(InitCallback done) override;
    BannerAd& Banner() override { return banner_; }
    InterstitialAd& Interstitial() override { return interstitial_; }
    RewardedAd& Rewarded() override { return rewarded_; }

    // How long the next load takes: the same sequence in every run, so headless runs
    // repeat themselves, and drawn apart from the game's own random numbers.
    static float NextLoadSeconds();
    // The error every load reports while the outcome is Fail.
    static const char* NoFillMessage() { return "No fill: no advertisement is available right now"; }

private:
    // What the class keeps for the whole run.
    struct State;
    static State& S();

    void FinishInitialize();

    DesktopBannerAd banner_;
    DesktopInterstitialAd interstitial_;
    DesktopRewardedAd rewarded_;
    std::vector<InitCallback> waiting_;
    bool initialized_ = false;
};

} // namespace engine
