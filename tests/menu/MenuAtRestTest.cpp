#include <string>

#include "engine/core/SceneManager.h"
#include "game/menu/MainMenuUI.h"
#include "game/menu/RewardUIController.h"
#include "menu/RewardsFixture.h"

namespace rewards_test {
namespace {

using brawler::MainMenuUI;

// Whether the main menu stands at rest, so that a window may show it at a calmer
// rate: only its looping motion runs (the breathing buttons, the fighter, the
// leaves and clouds), never while a change plays out or something is up over it.
class MenuAtRestTest : public RewardsFixture {
protected:
    void OpenAndSettle() {
        Load("MainMenu");
        game().StepSeconds(2.0f);
    }

public:
    // What the cases do to the settled menu.
    void OpenSettings() { EXPECT_TRUE(Click("settingButton")); }
    void AskToQuit() { EXPECT_TRUE(Click("quitButton")); }
    void ShowRewardPopup() {
        world().FindObjectOfType<brawler::RewardUIController>(true)->gameObject().SetActive(true);
        game().Step();
    }
    void Play() { EXPECT_TRUE(Click("endlessButton")); }
};

TEST_F(MenuAtRestTest, TheSettledMenuIsAtRestAndOtherScenesNever) {
    EXPECT_FALSE(MainMenuUI::AtRest()); // no menu yet
    OpenAndSettle();
    EXPECT_TRUE(MainMenuUI::AtRest());
    Load("Shop");
    game().StepSeconds(2.0f);
    EXPECT_FALSE(MainMenuUI::AtRest());
    OpenAndSettle();
    EXPECT_TRUE(MainMenuUI::AtRest());
}

TEST_F(MenuAtRestTest, AChangeUnderWayOrSomethingUpOverTheMenuIsNotRest) {
    struct Case {
        const char* name;
        void (MenuAtRestTest::*act)();
        bool atRestAtOnce;      // the frame after the act
        bool atRestOnceSettled; // a second later
    };
    const Case cases[] = {
        // The panel slides out, then stands open.
        {"settings panel", &MenuAtRestTest::OpenSettings, false, true},
        // The question scales in, then stands.
        {"quit question", &MenuAtRestTest::AskToQuit, false, true},
        // Its light rays turn for as long as it is up.
        {"reward pop-up", &MenuAtRestTest::ShowRewardPopup, false, false},
        // The next scene loads: the menu is on its way out.
        {"play", &MenuAtRestTest::Play, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenAndSettle();
        ASSERT_TRUE(MainMenuUI::AtRest());
        (this->*c.act)();
        EXPECT_EQ(MainMenuUI::AtRest(), c.atRestAtOnce);
        if (engine::SceneManager::IsLoading()) continue; // the menu is gone once it ends
        game().StepSeconds(1.0f);
        EXPECT_EQ(MainMenuUI::AtRest(), c.atRestOnceSettled);
    }
}

} // namespace
} // namespace rewards_test
