/*
 * Runs the engine's subsystems for one frame in a fixed order and ties the tween step to the
 * world.
 */
#include "engine/loop/FrameLoop.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"

namespace engine {

std::unique_ptr<World> FrameLoop::CreateWorld() {
    auto world = std::make_unique<World>();
    world->SetAfterRoutinesHook([](float scaled, float unscaled) { TweenManager::Step(scaled, unscaled); });
    return world;
}

void FrameLoop::Step(World& world, float dt, const std::function<void()>& feedInput) {
    if (feedInput) feedInput();
    EventSystem::Process();
    // Paused() is read before the world steps, so a pause set during that step is passed to the
    // clock with the next frame.
    Time::BeginFrame(dt, world.Paused());
    world.Step(dt);
    SceneManager::Process(world);
    Input::BeginFrame();
}

} // namespace engine
