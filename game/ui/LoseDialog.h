#pragma once
#include "engine/core/Component.h"
#include "engine/core/PerProcess.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace brawler {

// The lose dialog: shows and pays a lost level's coins, offers a retry, doubling by a
// rewarded advertisement, home and the shop.
class LoseDialog : public engine::Component {
    // What the class keeps for the whole run; its handles below name its members.
    struct State {
        int isX2Coins{};
    };

public:
    engine::Ref<engine::Button> refreshButton;
    engine::Ref<engine::Button> moreCoinButton;
    engine::Ref<engine::Button> homeButton;
    engine::Ref<engine::Button> shopButton;
    engine::Ref<engine::Text> coinText;
    // 1 from a click on the more-coin button until the doubling has been paid.
    static constexpr engine::PerProcess<&State::isX2Coins> isX2Coins{};
    int coin = 0;

    void Awake() override;
    void OnDestroy() override;
    void Show(int Coin);
    void X2CoinCallBack();

    void OnRefreshButtonClicked();
    void X2CoinClicked();
    void HomeClick();
    void OnShopClick();

private:
    void ShowX2Button(int payout) const;

    // This showing's payout has been doubled: a second rewarded callback (a video
    // delivered twice, a second tap on x2 before the first came back) pays nothing.
    bool doubled_ = false;
};

} // namespace brawler
