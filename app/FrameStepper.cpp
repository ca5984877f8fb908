#include "app/FrameStepper.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"
#include "game/scenes/GameSetup.h"

namespace brawler {

std::unique_ptr<engine::World> FrameStepper::CreateWorld() {
    auto world = std::make_unique<engine::World>();
    world->SetAfterRoutinesHook([](float scaled, float unscaled) { engine::TweenManager::Step(scaled, unscaled); });
    return world;
}

void FrameStepper::Step(engine::World& world, float dt, const std::function<void()>& feedInput) {
    engine::Input::BeginFrame();
    if (feedInput) feedInput();
    GameSetup::BeforeFrame();
    engine::EventSystem::Process();
    engine::Time::BeginFrame(dt, world.Paused());
    world.Step(dt);
    engine::SceneManager::Process(world);
}

} // namespace brawler
