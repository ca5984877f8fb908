#pragma once
#include <cstdint>
#include <optional>

#include "app/replay/Replay.h"
#include "engine/core/Subscription.h"
#include "game/services/RunSubmission.h"

namespace brawler {

// What a fight reaches, watched from its start in the current process: the result
// it decides (RunResults raises it) and the coins paid since. A fight's recording
// and its playback both read their outcome from one, at the same moment of the run
// (the end of the last frame, or the load that ends the fight), so a fight played
// alike reads alike. Made before the fight's scene is built: what the build pays is
// the fight's too.
class FightOutcome {
public:
    FightOutcome();

    // The outcome as things stand: the decided result, level and endless wave (or,
    // when none was decided, what the screen shows, the level chosen and the stored
    // wave) and the coins paid so far.
    Replay::Outcome Now() const;
    // The outcome once the fight's scene has been torn down at the end of a run: the
    // result and level as they stood before (`beforeTeardown`, from Now()), the wave
    // and the coins the teardown's payouts leave.
    Replay::Outcome AfterTeardown(const Replay::Outcome& beforeTeardown) const;

private:
    // The coins in the wallet, counting those a busy save has still to take.
    static std::int64_t Paid();

    std::int64_t paidBefore_ = 0;
    std::optional<RunSubmission> decided_;
    engine::Subscription listening_;
};

} // namespace brawler
