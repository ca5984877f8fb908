/*
 * Works out the coins of a finished run once and passes them on in one of two ways: to the coin
 * counter when the dialog shows, or straight to settlement when there is no counter or the dialog
 * is destroyed. The doubling itself is left to ResultDialog.
 */
#include "game/endless/EndlessDialog.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/EndlessRun.h"
#include "game/core/Logic.h"
#include "game/core/SceneGate.h"
#include "game/core/SceneNames.h"
#include "game/services/AdsFront.h"
#include "game/services/RunResults.h"
#include "game/ui/StackAddGoldController.h"

namespace brawler {

EndlessDialog::EndlessDialog()
    : ResultDialog({RewardedClaimant::EndlessDialog, []() -> int& { return isX2Coins.Value(); }, "EndlessX2/", true}) {}

void EndlessDialog::OnDestroy() {
    ResultDialog::OnDestroy();
    payout_.Settle();
    // Cleared only by the dialog it names, so one destroyed late does not wipe the handle of
    // another shown after it.
    if (Shown == this) Shown.Reset();
}

std::vector<ResultDialog::Binding> EndlessDialog::Bindings() {
    return {{homeButton, [this] { OnHomeButtonClicked(); }},
            {x2Button, [this] { OnX2ButtonClicked(); }},
            {replayButton, [this] { OnReplayButtonClicked(); }},
            {shopButton, [this] { OnShopButtonClicked(); }}};
}

void EndlessDialog::DecidePayout() {
    if (decided_) return;
    decided_ = true;
    // Wave 7 gives 7 * 15 = 105. The figure is fixed here, so a later change of the wave count
    // does not alter it.
    Coin = EndlessRun::Wave() * COIN_PER_WAVE;
    payout_.Decide(Coin, [this] { RunResults::EndlessDecided(EndlessRun::Wave(), Coin); });
}

void EndlessDialog::Show() {
    // Covers a caller that has not decided yet; otherwise it returns at once.
    DecidePayout();
    if (IsShown()) return;
    Shown = this;
    Present(Coin);
    engine::Time::SetTimeScale(1.0f);
    if (waveText) waveText->SetText("WAVE " + std::to_string(EndlessRun::Wave()));
    if (StackAddGoldController* counter = StackAddGoldController::Instance.Get())
        counter->AddCoin(int(payout_.HandOver()));
    else payout_.Settle();
}

void EndlessDialog::OnHomeButtonClicked() {
    engine::Time::SetTimeScale(1.0f);
    GoHome();
}

void EndlessDialog::OnReplayButtonClicked() {
    engine::Time::SetTimeScale(1.0f);
    // Back to 0 because CreateWave adds 1 before it uses the count: the new run opens with wave 1.
    EndlessRun::Wave(0);
    SceneGate::Load(SceneNames::kEndless);
    Logic::IsEndLess = true;
    AdsFront::ShowInterstitial();
}

void EndlessDialog::OnShopButtonClicked() {
    // Looked up at the click: until the shop scene exists this logs what is missing.
    if (GoShop()) engine::Time::SetTimeScale(1.0f);
}

} // namespace brawler
