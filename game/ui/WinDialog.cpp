#include "game/ui/WinDialog.h"

#include "game/core/GameInfo.h"
#include "game/core/LevelManager.h"
#include "game/core/SceneGate.h"
#include "game/core/SceneNames.h"
#include "game/services/AdsFront.h"

namespace brawler {

// Unlike the lose and endless dialogs, the win dialog leaves its flag as it is when it is made.
WinDialog::WinDialog()
    : ResultDialog({RewardedClaimant::WinDialog, []() -> int& { return isX2Coins.Value(); }, "WinX2/", false}) {}

std::vector<ResultDialog::Binding> WinDialog::Bindings() {
    return {{nextButton, [this] { OnNextButtonClicked(); }},
            {x2CoinButton, [this] { OnX2CoinButtonClicked(); }},
            {homeButton, [this] { OnHomeClick(); }},
            {shopButton, [this] { OnShopClick(); }}};
}

void WinDialog::Show(int coin) {
    Present(coin);
    CountIn(coin);
}

void WinDialog::OnNextButtonClicked() {
    GameInfo::IsNew().Value(false);
    LevelManager::ChoiceLevel(LevelManager::ChoiceLevel() + 1);
    SceneGate::Load(SceneNames::kGamePlay);
    AdsFront::ShowInterstitial();
}

} // namespace brawler
