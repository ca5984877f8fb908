#include "app/replay/FightOutcome.h"

#include "game/core/PendingChanges.h"
#include "game/core/Wallet.h"
#include "game/core/EndlessRun.h"
#include "game/scenes/GameSetup.h"
#include "game/services/RunResults.h"

namespace brawler {

FightOutcome::FightOutcome() : paidBefore_(Paid()) {
    listening_ = RunResults::OnDecided.Value().Subscribe([this](const RunSubmission& s) { decided_ = s; });
}

Replay::Outcome FightOutcome::Now() const {
    Replay::Outcome o;
    // The result counts as decided: a dialog closing on the way to the next scene,
    // or a next level chosen, changes nothing the fight reached.
    const bool level = decided_ && decided_->mode == "level";
    const bool endless = decided_ && decided_->mode == "endless";
    o.result = decided_ ? decided_->result : GameSetup::Result();
    o.level = level ? decided_->level : GameSetup::Level();
    o.wave = endless ? decided_->wave : EndlessRun::Wave();
    o.coins = Paid() - paidBefore_;
    return o;
}

Replay::Outcome FightOutcome::AfterTeardown(const Replay::Outcome& beforeTeardown) const {
    Replay::Outcome o = Now();
    o.result = beforeTeardown.result;
    o.level = beforeTeardown.level;
    return o;
}

std::int64_t FightOutcome::Paid() { return Wallet::Balance() + PendingChanges::Coins(); }

} // namespace brawler
