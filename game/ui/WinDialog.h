#pragma once
#include "engine/core/Component.h"
#include "engine/core/PerProcess.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace brawler {

// The win dialog: shows and pays a level's coins, offers the next level, doubling by a
// rewarded advertisement, home and the shop.
class WinDialog : public engine::Component {
    // What the class keeps for the whole run; its handles below name its members.
    struct State {
        int isX2Coins{};
    };

public:
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Button> x2CoinButton;
    engine::Ref<engine::Button> homeButton;
    engine::Ref<engine::Button> shopButton;
    engine::Ref<engine::Text> coinText;
    int coin = 0;
    // 1 from a click on the x2 button until the doubling has been paid.
    static constexpr engine::PerProcess<&State::isX2Coins> isX2Coins{};

    void Awake() override;
    void OnDestroy() override;
    void Show(int coin);
    void X2CoinsCallBack();

    void OnNextButtonClicked();
    void OnX2CoinButtonClicked();
    void OnHomeClick();
    void OnShopClick();

private:
    void ShowX2Button(int payout) const;

    // This showing's payout has been doubled: a second rewarded callback (a video
    // delivered twice, a second tap on x2 before the first came back) pays nothing.
    bool doubled_ = false;
};

} // namespace brawler
