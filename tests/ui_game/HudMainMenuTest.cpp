/*
 * Loads the real main menu scene and taps its entries, checking which scene gets loaded, what the
 * loading overlay blocks and what the stored values look like afterwards. An entry first needs its
 * scene to exist: if it does, the menu sets its loading flag, raises the overlay and turns later
 * entries away; if not, it logs one line and stays as it was. Stubbed scenes stand in for the
 * destinations. The two switches for testing and deleting are checked on a menu put together by
 * hand.
 */
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusNavigator.h"
#include "game/menu/HomeScripts.h"
#include "game/menu/MainMenuUI.h"
#include "game/scenes/MainMenuScene.h"
#include "support/TestNames.h"
#include "ui_game/HudFixture.h"

namespace hud_test {
namespace {

using brawler::GameInfo;
using brawler::LevelManager;
using brawler::MainMenuUI;

class HudMainMenuTest : public HudFixture {
protected:
    // Registers the scene, loads it at once and runs a frame before looking for the menu. This
    // load counts in SceneManager::LoadCount, and stored values a test wants the menu to show must
    // be set before the call.
    MainMenuUI& OpenMenu() {
        brawler::RegisterMainMenuScene();
        engine::SceneManager::LoadNow(world(), "MainMenu");
        Frame();
        MainMenuUI* menu = world().FindObjectOfType<MainMenuUI>();
        EXPECT_NE(menu, nullptr);
        return *menu;
    }
    // Bounded to 120 frames, so a load that never ends shows up as a failed expectation instead of
    // a test that hangs.
    void FinishLoading() {
        for (int i = 0; i < 120 && engine::SceneManager::IsLoading(); ++i) Frame();
    }
};

struct UnlockCase {
    int currentLevel;
    bool unlocked;
};

void PrintTo(const UnlockCase& c, std::ostream* out) { *out << "at level " << c.currentLevel; }

class HudEndlessEntryTest : public HudMainMenuTest, public ::testing::WithParamInterface<UnlockCase> {};

// The limit lies between 4 and 5. The open and the locked button are checked as opposites, so one
// of them is shown at each level.
TEST_P(HudEndlessEntryTest, OpensOnceLevelFiveIsReached) {
    LevelManager::CurrentLevel(GetParam().currentLevel);
    OpenMenu();
    EXPECT_EQ(Shown("arenaButton"), GetParam().unlocked);
    EXPECT_EQ(Shown("arenaLockedButton"), !GetParam().unlocked);
}

INSTANTIATE_TEST_SUITE_P(Levels, HudEndlessEntryTest,
                         ::testing::Values(UnlockCase{1, false}, UnlockCase{4, false}, UnlockCase{5, true},
                                           UnlockCase{28, true}, UnlockCase{50, true}),
                         [](const ::testing::TestParamInfo<UnlockCase>& info) {
                             return "Level" + std::to_string(info.param.currentLevel);
                         });

// Despite its name, endlessButton is the entry to the levels: it loads GamePlay and leaves
// IsEndLess false.
TEST_F(HudMainMenuTest, TwoQuickEntryTapsLoadOnlyTheFirstScene) {
    StubScene("GamePlay");
    LevelManager::CurrentLevel(9);
    MainMenuUI& menu = OpenMenu();
    ASSERT_TRUE(Click("endlessButton"));
    EXPECT_TRUE(menu.isLoadingScence);
    EXPECT_TRUE(Shown("loadingGo"));
    // The overlay now covers the menu; entries reached in the same moment do nothing.
    EXPECT_FALSE(Click("shopButton"));
    // These calls go straight to the handlers, past the overlay that stops real taps, so it is the
    // loading flag alone that must turn them away.
    menu.ShopButtonClicked();
    menu.EndLessClicked();
    menu.SpinButtonClicked();
    FinishLoading();
    EXPECT_EQ(Loads("GamePlay"), 1);
    EXPECT_EQ(engine::SceneManager::LoadCount(), 2); // the menu, then the first entry's scene
    // Turned away before the scene was even looked up.
    EXPECT_EQ(log().CountPrefix("Scene "), 0);
    EXPECT_FALSE(brawler::Logic::IsEndLess);
    EXPECT_TRUE(GameInfo::IsNew().Value());
}

TEST_F(HudMainMenuTest, NothingUnderTheLoadingOverlayTakesInput) {
    StubScene("GamePlay");
    OpenMenu();
    ASSERT_TRUE(Click("endlessButton"));
    ASSERT_TRUE(Shown("loadingGo"));
    // Every control of the menu, the late-built ones (SHARE, the coin pack) included:
    // a tap on it lands on the overlay, and the keys find nothing to focus.
    for (const char* name : {"shareButton", "coinPackButton", "quitButton", "settingButton", "timerButton",
                             "VideoAds", "leaderboardButton"}) {
        // Finding the button and hitting it are separate checks: it must exist, or the refused tap
        // would prove nothing about the overlay.
        engine::GameObject* button = engine::EventSystem::FindByName(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_FALSE(engine::EventSystem::Click(*button)) << name;
    }
    EXPECT_TRUE(engine::FocusNavigator::Reachable().empty());
    Frame();
    EXPECT_FALSE(Shown("shareCard")) << "no share sheet over the next scene";
}

TEST_F(HudMainMenuTest, TheLevelEntryOpensTheMap) {
    StubScene("GamePlay");
    // Both values start as the opposite of what is expected, so the test passes only if the entry
    // itself writes them.
    GameInfo::IsNew().Value(false);
    brawler::Logic::IsEndLess = true;
    OpenMenu();
    ASSERT_TRUE(Click("endlessButton"));
    FinishLoading();
    EXPECT_EQ(Loads("GamePlay"), 1);
    EXPECT_TRUE(GameInfo::IsNew().Value());
    EXPECT_FALSE(brawler::Logic::IsEndLess);
}


struct MissingCase {
    const char* button;
    const char* missing; // the scene
    const char* error;
};

void PrintTo(const MissingCase& c, std::ostream* out) { *out << c.button << " without the " << c.missing << " scene"; }

class HudMissingSceneTest : public HudMainMenuTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(HudMissingSceneTest, LogsWhatIsMissingAndStaysIdle) {
    // Once the scene is registered there is no missing case left to check, so the test skips
    // instead of failing.
    if (*GetParam().missing && engine::SceneManager::Has(GetParam().missing)) GTEST_SKIP() << "the scene exists now";
    // Level 8 is past the limit of 5, without which arenaButton would not be there to tap. Wave 14
    // is a marker that a failed entry must not reset.
    LevelManager::CurrentLevel(8);
    GameInfo::EndlessWave().Value(14);
    MainMenuUI& menu = OpenMenu();
    ASSERT_TRUE(Click(GetParam().button));
    EXPECT_EQ(log().Count(GetParam().error), 1);
    // The flag has to stay down after a failed lookup; left up, it would turn away each later
    // entry while nothing loads.
    EXPECT_FALSE(menu.isLoadingScence);
    EXPECT_FALSE(Shown("loadingGo"));
    EXPECT_FALSE(engine::SceneManager::IsLoading());
    EXPECT_FALSE(brawler::Logic::IsEndLess);
    EXPECT_EQ(GameInfo::EndlessWave().Value(), 14);
}

INSTANTIATE_TEST_SUITE_P(Entries, HudMissingSceneTest,
                         ::testing::Values(MissingCase{"shopButton", "Shop", "Scene Shop is not available yet"},
                                           MissingCase{"arenaButton", "Endless", "Scene Endless is not available yet"},
                                           MissingCase{"spinButton", "LuckyWheel",
                                                       "Scene LuckyWheel is not available yet"}),
                         [](const ::testing::TestParamInfo<MissingCase>& info) {
                             return testing_support::NamePart(info.param.button);
                         });


TEST_F(HudMainMenuTest, ShowsTheVersionAndTheBalance) {
    GameInfo::COIN().Value(1234);
    OpenMenu();
    const auto* version = engine::EventSystem::FindByName("VersionText")->Get<engine::Text>();
    // The label is compared with the version macro of the build and with the helper in
    // HomeScripts, so the two cannot drift apart unnoticed.
    EXPECT_EQ(version->text, std::string("Version: ") + BRAWLER_VERSION);
    EXPECT_EQ(brawler::HomeScripts::VersionLine(), version->text);
    const auto* coins = engine::EventSystem::FindByName("CoinBarValue")->Get<engine::Text>();
    EXPECT_EQ(coins->text, "1234");
    EXPECT_FALSE(Shown("testGo"));
}

TEST_F(HudMainMenuTest, TheTestSwitchSetsTheBalanceAndTheLevelOnEveryVisit) {
    // Built by hand because the switch is read when the menu wakes: IsTest and testGo have to be
    // set between Add and FlushAwake, while OpenMenu returns a menu that is already awake.
    engine::GameObject& o = world().Create("Menu");
    auto& menu = o.Add<MainMenuUI>();
    menu.IsTest = true;
    engine::GameObject& testGo = world().Create("testGo");
    // Starts switched off, so that finding it active shows the menu turned it on.
    testGo.SetActive(false);
    menu.testGo = testGo;
    world().FlushAwake();
    EXPECT_EQ(GameInfo::COIN().Value(), 100000000);
    EXPECT_EQ(LevelManager::CurrentLevel(), 28);
    EXPECT_TRUE(testGo.activeSelf());
}

TEST_F(HudMainMenuTest, TheDeleteSwitchEmptiesTheStore) {
    GameInfo::COIN().Value(77);
    LevelManager::CurrentLevel(9);
    auto& menu = world().Create("Menu").Add<MainMenuUI>();
    menu.IsDeleteAllData = true;
    world().FlushAwake();
    // After the wipe the values read as their defaults, no coins and level 1, and not as the 77
    // and 9 stored before.
    EXPECT_EQ(GameInfo::COIN().Value(), 0);
    EXPECT_EQ(LevelManager::CurrentLevel(), 1);
}

} // namespace
} // namespace hud_test
