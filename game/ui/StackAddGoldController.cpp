#include "game/ui/StackAddGoldController.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/Wallet.h"

namespace brawler {

void StackAddGoldController::Awake() { Instance = this; }

void StackAddGoldController::OnEnable() {
    coinRevune = 0;
    if (paidAtDisable_ == 0 && !isAddingCoin) return;
    // Back on after a switch-off: what was paid then must not be counted again, and
    // the routine that was counting died with the switch-off.
    const auto paid = std::ptrdiff_t(std::min(paidAtDisable_, coinStack.size()));
    coinStack.erase(coinStack.begin(), coinStack.begin() + paid);
    paidAtDisable_ = 0;
    isAddingCoin = false;
    CheckAndAddCoin();
}

void StackAddGoldController::OnDisable() {
    // The engine has stopped the counting routine; pay what it counted, its rest
    // and the queue now.
    PayCounted();
    Credit(coinRevune);
    coinRevune = 0;
    CreditUnpaidQueue();
}

void StackAddGoldController::OnDestroy() {
    // Amounts queued while the counter was already off were never paid.
    PayCounted();
    CreditUnpaidQueue();
    if (Instance == this) Instance.Reset();
}

void StackAddGoldController::AddCoin(int coin) {
    coinStack.push_back(coin);
    CheckAndAddCoin();
}

void StackAddGoldController::CheckAndAddCoin() {
    // A switched-off counter cannot run its routine: the amount waits in the queue.
    if (coinStack.empty() || isAddingCoin || !IsActiveAndEnabled()) return;
    currentCoin = coinStack.front();
    coinStack.pop_front();
    StartRoutine(AddCoinRoutine(currentCoin));
}

engine::Routine StackAddGoldController::AddCoinRoutine(int coin) {
    engine::Log::Warning("AddCoin Routine: " + std::to_string(coin));
    isAddingCoin = true;
    coinRevune = coin;
    lastPaid_ = engine::Time::UnscaledNow();
    paidBalance_ = Wallet::Balance();
    for (int i = 0; i < coin; ++i) {
        // Shown at once, written in batches: a crash between two writes leaves the
        // unwritten coins owed.
        ++countedUnpaid_;
        coinRevune -= 1;
        if (engine::Time::UnscaledNow() - lastPaid_ >= PAY_INTERVAL) PayCounted();
        else Wallet::AnnounceCounted(paidBalance_, countedUnpaid_);
        co_await engine::WaitSeconds{STEP_TIME};
    }
    PayCounted();
    isAddingCoin = false;
    CheckAndAddCoin();
}

void StackAddGoldController::CreditUnpaidQueue() {
    for (std::size_t i = paidAtDisable_; i < coinStack.size(); ++i) Credit(coinStack[i]);
    paidAtDisable_ = coinStack.size();
}

void StackAddGoldController::PayCounted() {
    lastPaid_ = engine::Time::UnscaledNow();
    if (countedUnpaid_ == 0) return;
    Wallet::PayOwed(countedUnpaid_);
    countedUnpaid_ = 0;
    // The base the labels count on until the next write: reading the store at every
    // coin would cost what the batching saves.
    paidBalance_ = Wallet::Balance();
}

void StackAddGoldController::Credit(int amount) {
    // Counting pays nothing for an amount of 0 or less, and neither does a switch-off.
    if (amount <= 0) return;
    Wallet::PayOwed(amount);
}

} // namespace brawler
