#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace brawler {

// The advertisement front of a scene: drives the banner, interstitial and rewarded
// advertisement clients and pays a watched rewarded advertisement to the dialog or
// offer that asked for it. Other objects find it with a scene search.
class AdsController : public engine::Component {
public:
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
};

} // namespace brawler
