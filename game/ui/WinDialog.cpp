#include "game/ui/WinDialog.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/GameInfo.h"
#include "game/core/SceneGate.h"
#include "game/core/SceneNames.h"
#include "game/core/Wallet.h"
#include "game/core/LevelManager.h"
#include "game/services/AdsFront.h"
#include "game/ui/StackAddGoldController.h"

namespace brawler {

void WinDialog::Awake() {
    // isX2Coins is left as it is: a doubling asked for in an earlier scene stays owed.
    if (nextButton) nextButton->onClick.Add(this, &WinDialog::OnNextButtonClicked);
    if (x2CoinButton) x2CoinButton->onClick.Add(this, &WinDialog::OnX2CoinButtonClicked);
    if (homeButton) homeButton->onClick.Add(this, &WinDialog::OnHomeClick);
    if (shopButton) shopButton->onClick.Add(this, &WinDialog::OnShopClick);
}

void WinDialog::OnDestroy() {
    if (nextButton) nextButton->onClick.Remove(this, &WinDialog::OnNextButtonClicked);
    if (x2CoinButton) x2CoinButton->onClick.Remove(this, &WinDialog::OnX2CoinButtonClicked);
    if (homeButton) homeButton->onClick.Remove(this, &WinDialog::OnHomeClick);
    if (shopButton) shopButton->onClick.Remove(this, &WinDialog::OnShopClick);
}

void WinDialog::Show(int coin) {
    this->coin = coin;
    doubled_ = false;
    gameObject().SetActive(true);
    ShowX2Button(coin);
    if (coinText) coinText->SetText(std::to_string(coin));
    if (StackAddGoldController* counter = StackAddGoldController::Instance.Get()) counter->AddCoin(coin);
}

void WinDialog::X2CoinsCallBack() {
    isX2Coins = 0;
    if (doubled_) return;
    doubled_ = true;
    Wallet::Credit(coin);
    if (coinText) coinText->SetText(std::to_string(2 * coin));
    ShowX2Button(0);
}

void WinDialog::OnNextButtonClicked() {
    GameInfo::IsNew().Value(false);
    LevelManager::ChoiceLevel(LevelManager::ChoiceLevel() + 1);
    SceneGate::Load(SceneNames::kGamePlay);
    AdsFront::ShowInterstitial();
}

void WinDialog::OnX2CoinButtonClicked() {
    engine::Time::SetTimeScale(1.0f);
    isX2Coins = 1;
    AdsFront::ShowRewarded();
}

void WinDialog::OnHomeClick() {
    SceneGate::Load(SceneNames::kMainMenu);
    AdsFront::ShowInterstitial();
}

void WinDialog::OnShopClick() { SceneGate::Load(SceneNames::kShop); }

// A doubling of nothing is no offer: the rewarded advertisement is not put up for a
// payout of 0.
void WinDialog::ShowX2Button(int payout) const {
    if (x2CoinButton) x2CoinButton->gameObject().SetActive(payout > 0);
}

} // namespace brawler
