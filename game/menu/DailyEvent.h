#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/PerProcess.h"
#include "engine/core/Ref.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace brawler {

class adscriptload;

// The free-coin video offer on the main menu: a button with the count of free videos
// left; its panel says how many coins the next video pays; a rewarded advertisement
// watched to the end pays them through the reward pop-up. Each showing has its own
// once-only key, so a kit that reports one showing twice pays it once. A video is
// counted down only when an advertisement is loaded to show.
class DailyEvent : public engine::Component {
    // What the class keeps for the whole run; its handles below name its members.
    struct State {
        int isFreeAd{};
    };

public:
    static constexpr const char* RANDOM_COINS_KEY = "randomcoins";
    static constexpr const char* SHOWING_KEY = "FreeAdsShowing";
    static constexpr engine::PerProcess<&State::isFreeAd> isFreeAd{};

    engine::Ref<engine::Text> timeLabel;
    engine::Ref<engine::Animator> dailyRewardAnimator;
    engine::Ref<engine::GameObject> rewardUI;
    engine::Ref<engine::GameObject> rewardUIBG;
    engine::Ref<engine::GameObject> dailyRewardBtn;
    int minRewardCoinValue = 5;
    int maxRewardCoinValue = 20;
    engine::Ref<engine::Text> CountNumAds;
    engine::Ref<engine::Button> VideoAds;
    engine::Ref<engine::Text> CoinsText;
    engine::Ref<adscriptload> panel;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void FreeCoinWatchAdsBefore();
    void FreeCoinWatchAds();
    void FreeAdsCallBack();
    int GetRandomCoinNow();
    void ShowRewardUI(int reward);
    void OnRewardUIClosed();
    void HideRewardUI();
    void enableButton(const std::string& x);
    void disableButton(const std::string& x);

private:
    void SetAnimator(bool active);

    // The showing the running advertisement was asked for; 0 when none.
    int showing_ = 0;
    bool subscribed_ = false;
};

} // namespace brawler
