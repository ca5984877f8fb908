/*
 * Checks when the hint of the first level is shown and when it goes for good. The rule is tested
 * by itself as a plain function, then in running scenes: started directly, and picked from the
 * level map. The scenes share state through the settings store and static fields, so the order in
 * which a test sets level, mode and player matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/EventSystem.h"
#include "game/combat/GameManager.h"
#include "game/core/GameInfo.h"
#include "game/core/LevelManager.h"
#include "game/core/Logic.h"
#include "game/ui/FirstLevelHint.h"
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
    // The first row is the one that shows the hint. Each of the others changes a single value of
    // it, so each condition must be enough to hide the hint by itself.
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
    EXPECT_TRUE(HintUp()) << "a direct start settles the level at once";
    // A miss teaches nothing: the hint stays.
    ASSERT_TRUE(run.StepUntil([] { return GameManager::Instance && GameManager::Instance->IsGameStarted; }, 10));
    // Sent only once the fight has started and while the built-in player has not yet been turned
    // on, so this press is the one thing that could have taken the hint down.
    run.Step([] { engine::Input::FeedKeyDown(engine::Key::Left); });
    run.Step();
    EXPECT_TRUE(HintUp());
    AutoPlayer::SetMode("good");
    ASSERT_TRUE(run.StepUntil([] { return GameSetup::Kills() > 0; }, 30));
    EXPECT_FALSE(HintUp());
    // The lesson is kept in the settings store, which is what the second start below reads back.
    EXPECT_EQ(engine::SettingsStore::Current().GetInt(FirstLevelHint::kDoneKey), 1);
    // Off again, so that no new hit can be the reason the hint is missing.
    AutoPlayer::SetMode("off");
    run.StartLevel(1);
    run.Step();
    EXPECT_FALSE(HintUp()) << "learned once is enough";
}

TEST_F(FirstLevelHintTest, OtherLevelsShowNoHint) {
    run.StartLevel(2);
    run.Step();
    EXPECT_FALSE(HintUp());
}

// A fresh save opens the scene on the level map while the stored choice still reads
// 1: the hint waits for the level the map starts, and teaches only level 1's rule.
TEST_F(FirstLevelHintTest, TheMapsPickDecidesTheHint) {
    struct Case {
        int picked;
        bool shown;
    };
    for (const Case c : {Case{10, false}, Case{2, false}, Case{1, true}}) {
        // Set up anew in each round, as the last one left its own pick behind. Level 10 must be
        // unlocked for its node to take the click, and the stored choice of 1 differs from the
        // picks 10 and 2, so a hint decided from the old choice would show up wrongly there.
        LevelManager::UnlockUpTo(10);
        LevelManager::ChoiceLevel(1);
        GameInfo::IsNew().Value(true);
        Logic::IsEndLess = false;
        run.Load("GamePlay");
        run.StepSeconds(1.0f); // the map scales in
        EXPECT_FALSE(HintUp()) << "not over the map";
        engine::GameObject* node = engine::EventSystem::FindByName("Level_" + std::to_string(c.picked));
        ASSERT_NE(node, nullptr) << c.picked;
        ASSERT_TRUE(engine::EventSystem::Click(*node)) << c.picked;
        run.Step();
        EXPECT_EQ(LevelManager::ChoiceLevel(), c.picked);
        EXPECT_EQ(HintUp(), c.shown) << "picked " << c.picked;
        ASSERT_TRUE(run.StepUntil([] { return GameManager::Instance && GameManager::Instance->IsGameStarted; }, 10));
        // Asked again once the fight runs, since a hint could also appear or vanish between the
        // pick and the start.
        EXPECT_EQ(HintUp(), c.shown) << "fighting " << c.picked;
    }
}

} // namespace
