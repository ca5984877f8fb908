/*
 * Checks when the first level's hint is up, first as a bare rule over level, mode and learned
 * flag, then in the running game. The scene tests load a level, step one frame and look for an
 * object named HintPanel. The learned flag lives in the settings store, which is how it outlasts a
 * scene load.
 */
#include <gtest/gtest.h>

#include "engine/ui/EventSystem.h"
#include "game/presentation/FirstLevelHint.h"
#include "scenes/SceneRunner.h"

using namespace brawler;
using testing_support::SceneRunner;

namespace {

TEST(FirstLevelHintRule, OnlyTheFirstLevelOfTheLevelsModeUntilLearned) {
    struct Case {
        int level;
        bool endless;
        bool learned;
        bool shown;
    };
    const Case cases[] = {{1, false, false, true}, {1, false, true, false}, {2, false, false, false},
                          {10, false, false, false}, {1, true, false, false}};
    for (const Case& c : cases)
        EXPECT_EQ(FirstLevelHint::ShouldShow(c.level, c.endless, c.learned), c.shown)
            << c.level << " " << c.endless << " " << c.learned;
}

class FirstLevelHintTest : public ::testing::Test {
protected:
    static bool HintUp() { return engine::EventSystem::FindByName("HintPanel") != nullptr; }
    SceneRunner run;
};

TEST_F(FirstLevelHintTest, ShowsOnTheFirstLevelUntilTheFirstHitAndNeverAgain) {
    run.StartLevel(1);
    run.Step();
    EXPECT_TRUE(HintUp());
    // A miss teaches nothing: the hint stays.
    ASSERT_TRUE(run.StepUntil([] { return GameManager::Instance && GameManager::Instance->IsGameStarted; }, 10));
    // Fed through the step's callback, so the key is in place before that frame's interface
    // handling; the further step shows that the hint also survives the frame after it.
    run.Step([] { engine::Input::FeedKeyDown(engine::Key::Left); });
    run.Step();
    EXPECT_TRUE(HintUp());
    AutoPlayer::SetMode("good");
    ASSERT_TRUE(run.StepUntil([] { return GameSetup::Kills() > 0; }, 30));
    EXPECT_FALSE(HintUp());
    EXPECT_EQ(engine::SettingsStore::Current().GetInt(FirstLevelHint::kDoneKey), 1);
    AutoPlayer::SetMode("off");
    // The store is not cleared between the two starts, so the flag saved above has to keep the
    // hint down.
    run.StartLevel(1);
    run.Step();
    EXPECT_FALSE(HintUp()) << "learned once is enough";
}

TEST_F(FirstLevelHintTest, OtherLevelsShowNoHint) {
    run.StartLevel(2);
    run.Step();
    EXPECT_FALSE(HintUp());
}

} // namespace
