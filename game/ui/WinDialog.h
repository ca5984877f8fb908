#pragma once
#include <vector>

#include "engine/core/PerProcess.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/ResultDialog.h"

namespace brawler {

// The win dialog: shows and pays a level's coins, offers the next level, doubling by a
// rewarded advertisement, home and the shop.
class WinDialog : public ResultDialog {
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
    // 1 from a click on the x2 button until the doubling has been paid, the video
    // ends unwatched or the dialog goes.
    static constexpr engine::PerProcess<&State::isX2Coins> isX2Coins{};

    WinDialog();

    void Show(int coin);
    void X2CoinsCallBack() { PayDoubling(); }

    void OnNextButtonClicked();
    void OnX2CoinButtonClicked() { AskDoubling(); }
    void OnHomeClick() { GoHome(); }
    void OnShopClick() { GoShop(); }

private:
    std::vector<Binding> Bindings() override;
    engine::Ref<engine::Button> DoubleButton() const override { return x2CoinButton; }
    engine::Ref<engine::Text> CoinLabel() const override { return coinText; }
    int& Payout() override { return coin; }
};

} // namespace brawler
