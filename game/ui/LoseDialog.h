#pragma once
#include <vector>

#include "engine/core/PerProcess.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/ResultDialog.h"

namespace brawler {

// The lose dialog: shows and pays a lost level's coins, offers a retry, doubling by a
// rewarded advertisement, home and the shop.
class LoseDialog : public ResultDialog {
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
    // 1 from a click on the more-coin button until the doubling has been paid, the
    // video ends unwatched or the dialog goes.
    static constexpr engine::PerProcess<&State::isX2Coins> isX2Coins{};
    int coin = 0;

    LoseDialog();

    void Show(int Coin);
    void X2CoinCallBack() { PayDoubling(); }

    void OnRefreshButtonClicked();
    void X2CoinClicked() { AskDoubling(); }
    void HomeClick() { GoHome(); }
    void OnShopClick() { GoShop(); }

private:
    std::vector<Binding> Bindings() override;
    engine::Ref<engine::Button> DoubleButton() const override { return moreCoinButton; }
    engine::Ref<engine::Text> CoinLabel() const override { return coinText; }
    int& Payout() override { return coin; }
};

} // namespace brawler
