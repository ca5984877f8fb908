/*
 * Holds one pending purchase as a price and two callbacks, from Show until it is bought or
 * cancelled. Buying passes the first callback to the wallet together with the price, and runs the
 * second after the dialog has closed.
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
        buyButton->onClick.Add(this, &BuyYesNoDialog::OnBuyClick);
    }
    if (cancelButton) cancelButton->onClick.Add(this, &BuyYesNoDialog::OnCancelClick);
}

void BuyYesNoDialog::OnDestroy() {
    if (buyButton) buyButton->onClick.Remove(this, &BuyYesNoDialog::OnBuyClick);
    if (cancelButton) cancelButton->onClick.Remove(this, &BuyYesNoDialog::OnCancelClick);
}

void BuyYesNoDialog::Show(int coin, std::function<void()> buyedComplete, std::function<void()> announce) {
    gameObject().SetActive(true);
    Coin = coin;
    if (coinText) coinText->SetText(std::to_string(coin));
    buyedCallback = std::move(buyedComplete);
    boughtAnnounce = std::move(announce);
}

void BuyYesNoDialog::OnBuyClick() {
    engine::Log::Info("Buy Clicked: " + std::to_string(Wallet::Balance()));
    // Nothing pending: the purchase has gone through already.
    if (!buyedCallback) return;
    // On a refusal both callbacks stay in place, so the player can press buy again.
    if (!Wallet::Spend(Coin, buyedCallback)) return;
    // The announcement is moved out and the pending state cleared before it runs, so a listener
    // that calls Show again does not have its new purchase wiped.
    const std::function<void()> announce = std::move(boughtAnnounce);
    buyedCallback = {};
    boughtAnnounce = {};
    Hide();
    if (announce) announce();
    engine::Log::Info("Buy Succcesss");
}

void BuyYesNoDialog::OnCancelClick() {
    buyedCallback = {};
    boughtAnnounce = {};
    Hide();
    engine::Log::Info("Buy Canel");
}

void BuyYesNoDialog::Hide() { gameObject().SetActive(false); }

} // namespace brawler
