#pragma once
#include <functional>
#include <memory>

namespace engine {
class World;

// One frame of the running program, in the one order the program, its tests and its
// benchmarks all use: this frame's input fed, the interface's event pass, the clock,
// the world (tweens after the routines), a scene load that fell due, and last the
// input's edges cleared for the next frame. Input fed before a frame is that frame's.
class FrameLoop {
public:
    // A world whose frames run the tweens after the routines.
    static std::unique_ptr<World> CreateWorld();
    static void Step(World& world, float dt, const std::function<void()>& feedInput = {});
};

} // namespace engine
