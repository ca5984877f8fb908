#pragma once
#include <vector>

#include "engine/core/PerProcess.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/PendingPayout.h"
#include "game/ui/ResultDialog.h"

namespace brawler {

// The result of an endless run, in "Endless" and in "EndlessBoss": 15 coins per wave
// reached, doubled once by a rewarded advertisement, and the ways on (home, a new
// run, the shop). A run's payout is decided once, when the fighter dies
// (DecidePayout), and is owed from then on: showing the dialog hands it to the coin
// counter, and a scene that goes before the dialog shows pays it at once. Showing
// again, or deciding again, changes nothing; so does a second doubling.
class EndlessDialog : public ResultDialog {
    // What the class keeps for the whole run; its handles below name its members.
    struct State {
        int isX2Coins{};
        engine::Ref<EndlessDialog> Shown;
    };

public:
    static constexpr int COIN_PER_WAVE = 15;

    engine::Ref<engine::Button> shopButton;
    engine::Ref<engine::Button> replayButton;
    engine::Ref<engine::Button> x2Button;
    engine::Ref<engine::Button> homeButton;
    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::Text> waveText;
    // The amount paid at the showing (before any doubling).
    int Coin = 0;
    // 1 while a rewarded advertisement asked for by this dialog is running.
    static constexpr engine::PerProcess<&State::isX2Coins> isX2Coins{};
    // The dialog on show in the loaded scene, if any.
    static constexpr engine::PerProcess<&State::Shown> Shown{};

    EndlessDialog();

    void OnDestroy() override;

    // The run is over: its payout (the wave reached x 15) is owed from now on.
    void DecidePayout();
    void Show();
    void X2CoinsCallBack() { PayDoubling(); }

    bool PayoutDecided() const { return decided_; }

    void OnHomeButtonClicked();
    void OnX2ButtonClicked() { AskDoubling(); }
    void OnReplayButtonClicked();
    void OnShopButtonClicked();

private:
    std::vector<Binding> Bindings() override;
    engine::Ref<engine::Button> DoubleButton() const override { return x2Button; }
    engine::Ref<engine::Text> CoinLabel() const override { return coinText; }
    int& Payout() override { return Coin; }

    PendingPayout payout_;
    bool decided_ = false;
};

} // namespace brawler
