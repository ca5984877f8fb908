/*
 * Supplies the shared result dialog with the lose dialog's buttons, doubling flag and retry. Show
 * has the base present the result before it counts the coins in.
 */
#include "game/ui/LoseDialog.h"

#include <string>

#include "engine/core/Log.h"
#include "game/core/GameInfo.h"
#include "game/core/SceneGate.h"
#include "game/core/SceneNames.h"
#include "game/services/AdsFront.h"

namespace brawler {

LoseDialog::LoseDialog()
    : ResultDialog({RewardedClaimant::LoseDialog, []() -> int& { return isX2Coins.Value(); }, "LoseX2/", true}) {}

std::vector<ResultDialog::Binding> LoseDialog::Bindings() {
    return {{refreshButton, [this] { OnRefreshButtonClicked(); }},
            {moreCoinButton, [this] { X2CoinClicked(); }},
            {homeButton, [this] { HomeClick(); }},
            {shopButton, [this] { OnShopClick(); }}};
}

void LoseDialog::Show(int Coin) {
    Present(Coin);
    engine::Log::Warning("Lose Show coin: " + std::to_string(Coin));
    CountIn(Coin);
}

void LoseDialog::OnRefreshButtonClicked() {
    // GameplayUI reads this flag in Awake when the scene comes up again, so it is cleared before
    // the load.
    GameInfo::IsNew().Value(false);
    SceneGate::Load(SceneNames::kGamePlay);
    AdsFront::ShowInterstitial();
}

} // namespace brawler
