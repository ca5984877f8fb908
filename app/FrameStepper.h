#pragma once
#include <functional>
#include <memory>

namespace engine {
class World;
}

namespace brawler {

// One frame of the game in the order the executable runs it: input edges cleared,
// this frame's input fed, the built-in player, the interface's event pass, then the
// clock, the world (with tweens after routines) and any due scene load. Tests and
// benchmarks step the game through it too.
class FrameStepper {
public:
    // A world whose frames run tweens after the routines.
    static std::unique_ptr<engine::World> CreateWorld();
    static void Step(engine::World& world, float dt, const std::function<void()>& feedInput = {});
};

} // namespace brawler
