/*
 * Runs one showing of a result dialog. Present records the payout and puts up the offer,
 * AskDoubling raises the dialog's flag and asks for a video, and PayDoubling, reached through the
 * callback registered in Awake, credits the payout once more. The flag tells that a doubling is
 * awaited, while shown_ and doubled_ decide whether one may still be paid. Awake and OnDestroy are
 * a pair: claim and button listeners go in and come out together.
 */
#include "game/ui/ResultDialog.h"

#include <chrono>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/SceneNames.h"
#include "game/core/Wallet.h"
#include "game/services/AdsFront.h"
#include "game/core/SceneGate.h"
#include "game/ui/StackAddGoldController.h"

namespace brawler {

void ResultDialog::Awake() {
    if (kind_.lowerFlagAtCreation) Flag() = 0;
    // The callback holds a Ref and tests it, so a reward reported after the dialog has gone pays
    // nothing.
    RewardedClaims::Add(kind_.claimant, kind_.flag, *this, [self = engine::Ref<ResultDialog>(this)] {
        if (self) self->PayDoubling();
    });
    Bind(true);
}

// A dialog that is hidden or gone waits for no advertisement.
void ResultDialog::OnDisable() { RewardedClaims::Lower(*this); }

void ResultDialog::OnDestroy() {
    Bind(false);
    RewardedClaims::Remove(*this);
}

void ResultDialog::Bind(bool on) {
    // A repeated call with the same state does nothing, so no button gets its action twice.
    if (on == bound_) return;
    bound_ = on;
    for (const Binding& binding : Bindings()) {
        if (!binding.button) continue;
        if (on) binding.button->onClick.Add(this, binding.action);
        else binding.button->onClick.RemoveAll(this);
    }
}

void ResultDialog::Present(int payout) {
    Payout() = payout;
    shown_ = true;
    doubled_ = false;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // The running count keeps two showings within the same microsecond apart: the third showing's
    // key ends in "-3".
    doubleKey_ = std::string(kind_.doubleKeyPrefix) +
                 std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(now).count()) + "-" +
                 std::to_string(++S().showings);
    gameObject().SetActive(true);
    // A doubling of nothing is no offer.
    if (const engine::Ref<engine::Button> x2 = DoubleButton()) x2->gameObject().SetActive(payout > 0);
    if (const engine::Ref<engine::Text> label = CoinLabel()) label->SetText(std::to_string(payout));
}

void ResultDialog::PayDoubling() {
    // Lowered before the checks, so a callback that pays nothing ends the wait too.
    Flag() = 0;
    if (!shown_ || doubled_) return;
    doubled_ = true;
    const int payout = Payout();
    // Only the second half is credited here: for a payout of 40 the wallet gets 40 and the label
    // reads 80.
    if (payout > 0) Wallet::Credit(payout, doubleKey_);
    if (const engine::Ref<engine::Text> label = CoinLabel()) label->SetText(std::to_string(2 * payout));
    // Doubled once: the offer is gone.
    if (const engine::Ref<engine::Button> x2 = DoubleButton()) x2->gameObject().SetActive(false);
}

void ResultDialog::AskDoubling() {
    if (doubled_) return;
    engine::Time::SetTimeScale(1.0f);
    Flag() = 1;
    AdsFront::ShowRewarded();
}

void ResultDialog::GoHome() const {
    SceneGate::Load(SceneNames::kMainMenu);
    AdsFront::ShowInterstitial();
}

bool ResultDialog::GoShop() const { return SceneGate::Load(SceneNames::kShop); }

void ResultDialog::CountIn(int coins) {
    if (StackAddGoldController* counter = StackAddGoldController::Instance.Get()) counter->AddCoin(coins);
}

} // namespace brawler
