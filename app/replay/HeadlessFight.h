#pragma once
#include <filesystem>
#include <functional>
#include <memory>

#include "app/replay/Replay.h"
#include "engine/core/Process.h"

namespace engine {
class World;
}

namespace brawler {

// A fight run inside the program in a process of its own: a store in memory, no
// window, no sound, the game's scenes registered and the start a replay describes
// put in place (seed, saved values, level). Load() loads its first scene; frames are
// stepped as the program steps them; Finish() reads what the run reached the way a
// run's report does. The caller's process is current again once it is gone.
class HeadlessFight {
public:
    explicit HeadlessFight(const Replay& start);
    ~HeadlessFight();
    HeadlessFight(const HeadlessFight&) = delete;
    HeadlessFight& operator=(const HeadlessFight&) = delete;

    void Load();
    void Step(float dt, const std::function<void()>& feedInput);
    // The result and level before the scene goes, the coins and the wave once its
    // teardown has credited what was pending. The fight is over after it.
    Replay::Outcome Finish();

private:
    // Taken from the caller's process before the fresh one starts.
    std::filesystem::path assets_;
    engine::Process::Scope process_;
    std::string scene_;
    std::unique_ptr<engine::World> world_;
    std::int64_t coinsBefore_ = 0;
};

} // namespace brawler
