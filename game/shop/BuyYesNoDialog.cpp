/*
 * Runs one pending purchase through a reusable dialog. Show stores the price and the callbacks, a
 * press on buy takes the price and the delivery to the wallet, and each outcome except a short
 * balance forgets the callbacks and hides the dialog, as cancel does. buyedCallback doubles as the
 * pending mark: while it is empty, a press on buy only logs.
 */
#include "game/shop/BuyYesNoDialog.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/Wallet.h"

namespace brawler {

void BuyYesNoDialog::Awake() {
    if (buyButton) {
        coinText = buyButton->gameObject().GetInChildren<engine::Text>(true);
        // Kept so that ShowShort(false) can undo the red.
        if (coinText) priceColour_ = coinText->color();
        buyButton->onClick.Add(this, &BuyYesNoDialog::OnBuyClick);
    }
    if (cancelButton) cancelButton->onClick.Add(this, &BuyYesNoDialog::OnCancelClick);
}

void BuyYesNoDialog::OnDestroy() {
    if (buyButton) buyButton->onClick.Remove(this, &BuyYesNoDialog::OnBuyClick);
    if (cancelButton) cancelButton->onClick.Remove(this, &BuyYesNoDialog::OnCancelClick);
}

void BuyYesNoDialog::Show(int coin, std::function<void()> buyedComplete, std::function<void()> announce,
                          std::function<bool()> forSale) {
    gameObject().SetActive(true);
    Coin = coin;
    if (coinText) coinText->SetText(std::to_string(coin));
    // Clears what an earlier short answer left on the dialog: the red price, the note and the
    // coin-pack button.
    ShowShort(false);
    buyedCallback = std::move(buyedComplete);
    boughtAnnounce = std::move(announce);
    stillForSale = std::move(forSale);
}

void BuyYesNoDialog::OnBuyClick() {
    engine::Log::Info("Buy Clicked: " + std::to_string(Wallet::Balance()));
    // Nothing pending: the purchase has gone through already.
    if (!buyedCallback) return;
    const Wallet::Purchase outcome = Wallet::Buy(
        [this]() -> std::optional<Wallet::Coins> {
            // Checked when the wallet asks for the price, not when the dialog was opened, so a
            // change in between is seen.
            if (stillForSale && !stillForSale()) return std::nullopt;
            return Coin;
        },
        buyedCallback);
    if (outcome == Wallet::Purchase::Short) {
        // The callbacks are kept, so buy can be pressed again once there are more coins.
        AnswerShort();
        return;
    }
    // Taken out before Forget clears it and run last, so an announce that opens this dialog again
    // keeps its new purchase instead of having it dropped and hidden.
    const std::function<void()> announce = std::move(boughtAnnounce);
    Forget();
    Hide();
    if (announce) announce();
    engine::Log::Info(outcome == Wallet::Purchase::Bought ? "Buy Succcesss" : "Buy: owned already, nothing paid");
}

void BuyYesNoDialog::OnCancelClick() {
    Forget();
    Hide();
    engine::Log::Info("Buy Canel");
}

void BuyYesNoDialog::Forget() {
    buyedCallback = {};
    boughtAnnounce = {};
    stillForSale = {};
}

void BuyYesNoDialog::Hide() { gameObject().SetActive(false); }

void BuyYesNoDialog::AnswerShort() {
    ShowShort(true);
    if (shortNote) shortNote->Answer("Not enough coins", buyButton ? &buyButton->gameObject() : nullptr);
}

void BuyYesNoDialog::ShowShort(bool on) {
    constexpr engine::Color kShortRed = engine::Color::Rgb8(255, 70, 60);
    if (coinText) coinText->SetColor(on ? kShortRed : priceColour_);
    if (coinPackButton) coinPackButton->gameObject().SetActive(on);
    // Turning the short state on leaves the note to AnswerShort, which has its text.
    if (!on && shortNote) shortNote->Hide();
}

} // namespace brawler
