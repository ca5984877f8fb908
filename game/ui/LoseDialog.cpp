#include "game/ui/LoseDialog.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/GameInfo.h"
#include "game/core/SceneGate.h"
#include "game/core/SceneNames.h"
#include "game/core/Wallet.h"
#include "game/services/AdsFront.h"
#include "game/ui/StackAddGoldController.h"

namespace brawler {

void LoseDialog::Awake() {
    // A fresh lose dialog owes no doubling from an earlier scene.
    isX2Coins = 0;
    if (refreshButton) refreshButton->onClick.Add(this, &LoseDialog::OnRefreshButtonClicked);
    if (moreCoinButton) moreCoinButton->onClick.Add(this, &LoseDialog::X2CoinClicked);
    if (homeButton) homeButton->onClick.Add(this, &LoseDialog::HomeClick);
    if (shopButton) shopButton->onClick.Add(this, &LoseDialog::OnShopClick);
}

void LoseDialog::OnDestroy() {
    if (refreshButton) refreshButton->onClick.Remove(this, &LoseDialog::OnRefreshButtonClicked);
    if (moreCoinButton) moreCoinButton->onClick.Remove(this, &LoseDialog::X2CoinClicked);
    if (homeButton) homeButton->onClick.Remove(this, &LoseDialog::HomeClick);
    if (shopButton) shopButton->onClick.Remove(this, &LoseDialog::OnShopClick);
}

void LoseDialog::Show(int Coin) {
    coin = Coin;
    doubled_ = false;
    gameObject().SetActive(true);
    ShowX2Button(Coin);
    if (coinText) coinText->SetText(std::to_string(Coin));
    engine::Log::Warning("Lose Show coin: " + std::to_string(Coin));
    if (StackAddGoldController* counter = StackAddGoldController::Instance.Get()) counter->AddCoin(Coin);
}

void LoseDialog::X2CoinCallBack() {
    isX2Coins = 0;
    if (doubled_) return;
    doubled_ = true;
    Wallet::Credit(coin);
    if (coinText) coinText->SetText(std::to_string(2 * coin));
    ShowX2Button(0);
}

void LoseDialog::OnRefreshButtonClicked() {
    GameInfo::IsNew().Value(false);
    SceneGate::Load(SceneNames::kGamePlay);
    AdsFront::ShowInterstitial();
}

void LoseDialog::X2CoinClicked() {
    engine::Time::SetTimeScale(1.0f);
    isX2Coins = 1;
    AdsFront::ShowRewarded();
}

void LoseDialog::HomeClick() {
    SceneGate::Load(SceneNames::kMainMenu);
    AdsFront::ShowInterstitial();
}

void LoseDialog::OnShopClick() { SceneGate::Load(SceneNames::kShop); }

// A doubling of nothing is no offer: the rewarded advertisement is not put up for a
// payout of 0.
void LoseDialog::ShowX2Button(int payout) const {
    if (moreCoinButton) moreCoinButton->gameObject().SetActive(payout > 0);
}

} // namespace brawler
