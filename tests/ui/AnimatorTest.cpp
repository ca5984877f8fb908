/*
 * Tests a state machine whose transitions are driven by bools and one-shot triggers. The fixture
 * builds one Animator with four states, and each state's enter action appends to a shared list, so
 * a test can check which states were entered and in what order, beside CurrentState and
 * EnterCount. Parameter changes take effect inside the setter call; frames are run only to show
 * that nothing further happens.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Animator.h"
#include "ui/UiFixture.h"

using engine::Animator;
using engine::GameObject;

namespace ui_test {

class AnimatorTest : public UiFixture {
protected:
    void SetUp() override {
        auto& object = world().Create("dailyButton");
        animator = &object.Add<Animator>();
        // The lambda copies a pointer to a string literal, which stays valid after the loop and
        // for as long as the animator keeps the action.
        for (const char* state : {"Idle", "Active", "Waiting", "Reward"})
            animator->AddState(state, [this, state](GameObject& o) { entered.push_back(o.Name() + ":" + state); });
        // A star lets the transition leave from any state, while done below works only from
        // Reward.
        animator->AddBoolTransition("*", "Active", "activate", true);
        animator->AddBoolTransition("*", "Waiting", "deactivate", true);
        animator->AddTransition("*", "Reward", "Reward");
        animator->AddTransition("Reward", "Idle", "done");
        // Waking comes after the states are in place; by the end of set-up Idle has been entered
        // exactly once.
        world().FlushAwake();
    }
    Animator* animator = nullptr;
    std::vector<std::string> entered;
};

TEST_F(AnimatorTest, StartsInTheFirstStateWhenEnabled) {
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_EQ(entered, std::vector<std::string>{"dailyButton:Idle"});
}

TEST_F(AnimatorTest, BoolsMoveBetweenStates) {
    animator->SetBool("activate", true);
    EXPECT_EQ(animator->CurrentState(), "Active");
    EXPECT_TRUE(animator->GetBool("activate"));
    // Staying true does not re-enter the state every frame.
    Frames(3);
    EXPECT_EQ(animator->EnterCount("Active"), 1);

    // Cleared first, because with both bools true two star transitions would compete. Clearing it
    // alone moves nothing, as no transition waits for false.
    animator->SetBool("activate", false);
    animator->SetBool("deactivate", true);
    EXPECT_EQ(animator->CurrentState(), "Waiting");
    EXPECT_FALSE(animator->GetBool("activate"));
    EXPECT_FALSE(animator->GetBool("never set"));
}

TEST_F(AnimatorTest, TriggersFireOnceAndAreUsedUp) {
    animator->SetTrigger("Reward");
    EXPECT_EQ(animator->CurrentState(), "Reward");
    EXPECT_FALSE(animator->IsTriggerSet("Reward"));
    Frames(2);
    EXPECT_EQ(animator->EnterCount("Reward"), 1);
    // A trigger may restart the state it leads to.
    animator->SetTrigger("Reward");
    // Unlike a bool that stays true, a trigger enters the state again even when the animator is
    // already in it.
    EXPECT_EQ(animator->EnterCount("Reward"), 2);
    animator->SetTrigger("done");
    EXPECT_EQ(animator->CurrentState(), "Idle");
}

TEST_F(AnimatorTest, ATriggerWithoutATransitionWaitsForOne) {
    animator->SetTrigger("done");   // only leaves Reward
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_TRUE(animator->IsTriggerSet("done"));
    // Entering Reward makes the waiting trigger usable, so this one call goes to Reward and on to
    // Idle; the enter count proves the stop in between.
    animator->Play("Reward");
    EXPECT_EQ(animator->CurrentState(), "Idle");   // Reward entered, then done fired
    EXPECT_EQ(animator->EnterCount("Reward"), 1);
    animator->ResetTrigger("done");
}

// While disabled, Play changes the current state and parameters are stored, but no enter action
// runs.
TEST_F(AnimatorTest, SwitchedOffItDoesNothingUntilOnAgain) {
    animator->SetEnabled(false);
    entered.clear();
    animator->SetTrigger("Reward");
    animator->SetBool("activate", true);
    animator->Play("Waiting");
    Frames(2);
    EXPECT_TRUE(entered.empty());
    EXPECT_EQ(animator->CurrentState(), "Waiting");

    animator->SetEnabled(true);
    // Enabling enters the current state, then the pending parameters apply.
    ASSERT_GE(entered.size(), 2u);
    EXPECT_EQ(entered[0], "dailyButton:Waiting");
    EXPECT_EQ(entered[1], "dailyButton:Active");
}

TEST_F(AnimatorTest, RewindGoesBackToTheFirstStateAndClearsParameters) {
    animator->SetBool("activate", true);
    animator->Rewind();
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_FALSE(animator->GetBool("activate"));
    // Had activate survived the rewind, its star transition would lead back to Active in this
    // frame.
    Frame();
    EXPECT_EQ(animator->CurrentState(), "Idle");
}

TEST_F(AnimatorTest, UnknownStatesAreIgnored) {
    // Created before Play so that the message is caught.
    engine::LogCapture log;
    animator->Play("Nope");
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_TRUE(log.Has("Animator state not found: Nope"));
}

} // namespace ui_test
