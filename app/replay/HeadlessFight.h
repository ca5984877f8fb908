#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "app/replay/FightOutcome.h"
#include "app/replay/Replay.h"
#include "engine/core/Process.h"
#include "engine/core/Subscription.h"

namespace engine {
class World;
}

namespace brawler {

// A fight run inside the program in a process of its own: a store in memory, no
// window, no sound, the game's scenes registered and the start a replay describes
// put in place (seed, clock, saved values, level). Load() loads its first scene;
// frames are stepped as the program steps them; Finish() reads what the fight
// reached (FightOutcome). A frame that ends with a scene load ends the fight there
// when it is the last: what it reached and its fingerprint are those of the moment
// the old scene went, before the next was built. The caller's process is current
// again once it is gone.
class HeadlessFight {
public:
    explicit HeadlessFight(const Replay& start);
    ~HeadlessFight();
    HeadlessFight(const HeadlessFight&) = delete;
    HeadlessFight& operator=(const HeadlessFight&) = delete;

    void Load();
    void Step(float dt, const std::function<void()>& feedInput);
    // The fight's fingerprint after the frame stepped last; for its last frame, when
    // that ended with a scene load, the one of the moment the old scene went.
    std::uint64_t Fingerprint(bool lastFrame) const;
    // What the fight reached at the load that ended its last frame; otherwise the
    // result and level before the scene goes, the coins and the wave once its
    // teardown has credited what was pending. The fight is over after it.
    Replay::Outcome Finish();

private:
    // Where the fight stood when a scene load tore its scene down.
    struct AtLoad {
        std::size_t frame = 0;
        std::uint64_t fingerprint = 0;
        Replay::Outcome reached;
    };
    void SceneWent();
    bool LastFrameLoaded() const { return atLoad_ && atLoad_->frame == frames_; }

    // Taken from the caller's process before the fresh one starts.
    std::filesystem::path assets_;
    engine::Process::Scope process_;
    std::string scene_;
    std::unique_ptr<engine::World> world_;
    std::optional<FightOutcome> outcome_;
    std::optional<AtLoad> atLoad_;
    std::size_t frames_ = 0;
    engine::Subscription loads_;
};

} // namespace brawler
