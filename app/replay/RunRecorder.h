#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "app/replay/FightOutcome.h"
#include "app/replay/Replay.h"
#include "app/replay/ReplayRecorder.h"
#include "engine/core/Subscription.h"

namespace brawler {

// Records every fight of a run, however it is reached: the start's own (--level,
// --scene Endless), one the menu or the map loads, the next level, a retry, the
// endless boss chain. Each fight's replay begins when its scene is loaded, once the
// old scene has gone and before the new one is built: the generator is seeded anew
// from a draw of its own (the start's fight keeps the run's seed), and the clock and
// the saved values are taken as the fight finds them. It ends at the next scene load
// or at the run's end, with what the fight reached as its claim, and goes to the
// result the fight decided (RunResults::AttachReplay).
class RunRecorder {
public:
    // Listens from now on; `seed` is the one the run's generator was seeded with.
    RunRecorder(std::uint64_t seed, std::string ads);
    RunRecorder(const RunRecorder&) = delete;
    RunRecorder& operator=(const RunRecorder&) = delete;

    void BeginFrame(float dt) { recorder_.BeginFrame(dt); }
    void EndFrame() { recorder_.EndFrame(); }
    // The run ends: call before its scene is torn down, and RunEnded() once it is.
    void RunEnds();
    void RunEnded();
    // The replay of the fight that ended last, if the run played one.
    const std::optional<Replay>& Last() const { return last_; }

private:
    void SceneWent(const std::string& next);
    void Finished(const Replay& replay);

    std::uint64_t seed_;
    const std::string ads_;
    bool started_ = false;
    ReplayRecorder recorder_;
    std::optional<FightOutcome> outcome_;
    std::optional<Replay::Outcome> beforeTeardown_;
    std::optional<Replay> last_;
    engine::Subscription loads_;
};

} // namespace brawler
