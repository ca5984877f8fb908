#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/services/AdsClient.h"
#include "engine/services/ShowResult.h"
#include "engine/ui/Button.h"

namespace brawler {

// The advertisement front of a scene: drives the banner, interstitial and rewarded
// advertisement clients and pays a watched rewarded advertisement to the dialog or
// offer that asked for it. Other objects find it with a scene search. The kit's
// answers come later; those that arrive after the front is gone are dropped.
class AdsController : public engine::Component {
public:
    std::shared_ptr<engine::AdsClient> m_adsClientBanner;
    std::shared_ptr<engine::AdsClient> m_adsClientInsterstitial;
    std::shared_ptr<engine::AdsClient> m_adsClientRewardAds;
    // Interactable exactly while a rewarded advertisement is ready.
    engine::Ref<engine::Button> m_RewardedAds;
    engine::Ref<engine::Button> m_RewardedAds1;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void ShowBanner();
    void RequestBanner();
    void DestroyBanner();
    void RequestInsterstital();
    void ShowInsterstital();
    void RequestRewardedAds();
    void ShowRewardedAds();
    // Whether a rewarded advertisement is loaded and ready to show.
    bool IsRewardedReady() const { return RewardedReady(); }

private:
    void OnRewardedAdsResult(engine::ShowResult result);
    bool RewardedReady() const;
};

} // namespace brawler
