#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Animator.h"

namespace brawler {

// The free-coin video offer's sliding panel: "adon" slides it in, "adoff" out.
class adscriptload : public engine::Component {
public:
    engine::Ref<engine::Animator> Ads;

    void ShowAnimation();
    void OffAnimation();
    // The watch button: plays the offer's video, then slides the panel out.
    void ShowAds();
    // The close button: only slides it out.
    void CloseAdsPanel();
};

} // namespace brawler
