#include <SDL.h>

#include <vector>

#include <gtest/gtest.h>

#include "app/PlatformEvents.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Button.h"
#include "game/combat/Player.h"
#include "scenes/SceneRunner.h"

using namespace brawler;

namespace {

// A level played with a gamepad that SDL makes up (a virtual joystick with a
// controller's layout), plugged in once the level runs, through the same events
// a real pad sends.
class GamepadTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        run_ = std::make_unique<testing_support::SceneRunner>();
    }
    void TearDown() override {
        run_.reset();
        events_.CloseControllers();
        if (joystick_) SDL_JoystickClose(joystick_);
        if (device_ >= 0) SDL_JoystickDetachVirtual(device_);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    void PlugIn() {
        device_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                            SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(device_, 0) << SDL_GetError();
        joystick_ = SDL_JoystickOpen(device_);
        ASSERT_NE(joystick_, nullptr) << SDL_GetError();
        Step();
        ASSERT_EQ(events_.ControllerCount(), 1);
    }
    void Step() { run_->Step([this] { events_.Pump(); }); }
    // A button pressed for a frame and let go.
    void Press(SDL_GameControllerButton button) {
        SDL_JoystickSetVirtualButton(joystick_, button, 1);
        Step();
        SDL_JoystickSetVirtualButton(joystick_, button, 0);
        Step();
    }
    void Lean(Sint16 x) {
        SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, x);
        Step();
    }

    std::unique_ptr<testing_support::SceneRunner> run_;
    PlatformEvents events_;
    int device_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

TEST_F(GamepadTest, ShouldersAndTheStickStrikeAndStartPauses) {
    run_->StartLevel(1);
    ASSERT_TRUE(run_->StepUntil([] { return GameManager::Instance && GameManager::Instance->IsGameStarted; }, 10));
    PlugIn();
    Player& player = *Player::Instance;

    Press(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    EXPECT_EQ(player.side, -1);
    ASSERT_EQ(player.state, PlayerState::Recovery) << "a swing at the empty street";
    // While the fighter recovers from the miss, the strikes queue up in order.
    Press(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    Lean(30000);
    Lean(20000); // still leaning over: no second strike
    Lean(0);
    Lean(-30000);
    Lean(0);
    Press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    const std::vector<int> queued(player.inputQueue.begin(), player.inputQueue.end());
    EXPECT_EQ(queued, (std::vector<int>{1, 1, -1, -1, 1}));

    Press(SDL_CONTROLLER_BUTTON_START);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    ASSERT_NE(engine::EventSystem::FindByName("PauseDialog"), nullptr) << "the pause dialog is open";
}

TEST_F(GamepadTest, AConfirmsTheFocusedButtonAndAPadCanGoAndComeBack) {
    run_->StartLevel(1);
    ASSERT_TRUE(run_->StepUntil([] { return GameManager::Instance && GameManager::Instance->IsGameStarted; }, 10));
    PlugIn();
    Press(SDL_CONTROLLER_BUTTON_START);
    ASSERT_EQ(engine::Time::TimeScale(), 0.0f);
    // The first A shows the focus on RESUME (the dialog's first button); the second clicks it.
    Press(SDL_CONTROLLER_BUTTON_A);
    ASSERT_NE(engine::FocusNavigator::Focused(), nullptr);
    EXPECT_EQ(engine::FocusNavigator::Focused()->gameObject().Name(), "resumeButton");
    Press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(engine::EventSystem::FindByName("PauseDialog"), nullptr);
    EXPECT_NE(engine::EventSystem::FindByName("ResumeCountdown"), nullptr) << "3-2-1 before the fight runs on";

    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    ASSERT_EQ(SDL_JoystickDetachVirtual(device_), 0);
    device_ = -1;
    Step();
    EXPECT_EQ(events_.ControllerCount(), 0);
    PlugIn();
}

} // namespace
