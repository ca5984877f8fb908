#pragma once
#include <cstddef>
#include <deque>

#include "engine/core/Component.h"
#include "engine/core/PerProcess.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/core/Wallet.h"

namespace brawler {

// The coin counter of the level-mode scene: counts a result's coins, owed in the
// store since the result was decided, into the balance one coin every 0.02 s of game
// time, so every balance label visibly counts up. The labels hear every coin; the
// store is written only every PAY_INTERVAL of unscaled time and when an amount is
// done: what is counted but not yet written is still owed, so a crash loses nothing
// (the next start pays it) and nothing is paid twice.
// Amounts that arrive while one is counted wait in a queue and follow without delay.
// Whatever is pending when the counter is switched off (the scene is left, or the
// program ends) is credited at once. No amount is ever credited twice: the amounts
// paid at a switch-off stay queued (as does the busy flag) but are marked paid, and
// are dropped, not counted again, should the counter ever be switched on again.
class StackAddGoldController : public engine::Component {
    // What the class keeps for the whole run; its handles below name its members.
    struct State {
        engine::Ref<StackAddGoldController> Instance;
    };

public:
    static constexpr float STEP_TIME = 0.02f;
    // How often, in unscaled seconds, counted coins are written to the store.
    static constexpr double PAY_INTERVAL = 0.25;

    static constexpr engine::PerProcess<&State::Instance> Instance{};

    std::deque<int> coinStack;
    int currentCoin = 0;
    bool isAddingCoin = false;
    int coinRevune = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Queues an amount for counting.
    void AddCoin(int coin);
    // Starts counting the oldest queued amount unless one is being counted.
    void CheckAndAddCoin();
    // Nothing being counted and nothing waiting (paid-at-switch-off amounts aside).
    bool IsIdle() const { return !isAddingCoin && coinStack.size() == paidAtDisable_; }

private:
    engine::Routine AddCoinRoutine(int coin);
    void CreditUnpaidQueue();
    // Writes the coins counted since the last write into the balance.
    void PayCounted();
    static void Credit(int amount);

    // Coins counted (and shown) but not yet written to the store.
    int countedUnpaid_ = 0;
    double lastPaid_ = 0.0;
    // The balance at the last write, which the labels count on from.
    Wallet::Coins paidBalance_ = 0;

    // Front entries of coinStack already credited when the counter was switched off.
    std::size_t paidAtDisable_ = 0;
};

} // namespace brawler
