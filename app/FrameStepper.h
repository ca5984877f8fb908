#pragma once
#include <functional>

namespace engine {
class World;
}

namespace brawler {

// One frame of the game: the engine's frame with the built-in player's taps fed
// after the frame's own input. Tests and benchmarks step the game through it too.
class FrameStepper {
public:
    static void Step(engine::World& world, float dt, const std::function<void()>& feedInput = {});
};

} // namespace brawler
