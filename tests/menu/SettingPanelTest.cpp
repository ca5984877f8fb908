/*
 * Drives the main menu's settings panel and quit question by clicks and checks positions, icons
 * and stored settings. Each case loads the menu first; Click steps one frame itself, and the
 * slides need further time before a position is read.
 */
#include "engine/core/QuitRequest.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "game/core/GameInfo.h"
#include "game/menu/SettingPanel.h"
#include "menu/RewardsFixture.h"

namespace rewards_test {
namespace {

using brawler::GameInfo;
using brawler::SettingPanel;

class SettingPanelTest : public RewardsFixture {
protected:
    SettingPanel& OpenMenu() {
        Load("MainMenu");
        return *world().FindObjectOfType<SettingPanel>();
    }
    std::string Icon(const char* name) {
        auto* o = engine::EventSystem::FindByName(name);
        return o ? o->Get<engine::Image>()->sprite : "";
    }
};

TEST_F(SettingPanelTest, AFreshInstallShowsBothOnAndStartsClosedOneHeightBelow) {
    SettingPanel& panel = OpenMenu();
    EXPECT_EQ(Icon("musicBgButtonIcon"), "music");
    EXPECT_EQ(Icon("soundButtonIcon"), "sound");
    const auto& content = panel.panelContentImage->gameObject().transform();
    // Y grows downwards here, so adding the content's height to its open position puts it just
    // below.
    EXPECT_EQ(content.localPosition.y, panel.AppearPoint.y + panel.panelContentImage->size.y);
    EXPECT_FALSE(panel.isAppear);
}

TEST_F(SettingPanelTest, TheSettingsButtonSlidesThePanelOutAndBack) {
    SettingPanel& panel = OpenMenu();
    ASSERT_TRUE(Click("settingButton"));
    game().StepSeconds(0.5f);
    EXPECT_NEAR(panel.panelContentImage->gameObject().transform().localPosition.y, panel.AppearPoint.y, 0.01f);
    ASSERT_TRUE(Click("settingButton"));
    game().Step();
    // The panel was opened, told to close, and is told to open again a few frames later, so it
    // must end open.
    ASSERT_TRUE(Click("settingButton")); // turned round mid-slide
    game().StepSeconds(0.5f);
    EXPECT_NEAR(panel.panelContentImage->gameObject().transform().localPosition.y, panel.AppearPoint.y, 0.01f);
}

TEST_F(SettingPanelTest, TwoTapsOnTheMusicToggleLeaveItAsItWasAndPersistAtOnce) {
    OpenMenu();
    Click("settingButton");
    game().StepSeconds(0.5f);
    ASSERT_TRUE(Click("musicBgButton"));
    EXPECT_FALSE(GameInfo::MusicBgOn().Value());
    EXPECT_EQ(Icon("musicBgButtonIcon"), "music_off");
    ASSERT_TRUE(Click("musicBgButton"));
    EXPECT_TRUE(GameInfo::MusicBgOn().Value());
    // The value is back to where it began, so the key shows that a toggle writes to the store.
    EXPECT_TRUE(store().HasKey(GameInfo::BG_SOUND_KEY));
    EXPECT_EQ(Icon("musicBgButtonIcon"), "music");
}

TEST_F(SettingPanelTest, AChangeMadeElsewhereUpdatesTheIcon) {
    OpenMenu();
    // No frame is stepped after this, so the icon has to follow within the write itself.
    GameInfo::SoundOn().Value(false);
    EXPECT_EQ(Icon("soundButtonIcon"), "sound_off");
}

// QUIT asks once; only the question's own QUIT ends the game, STAY and Escape
// leave the menu as it was.
TEST_F(SettingPanelTest, TheQuitButtonAsksOnceBeforeTheGameEnds) {
    struct Case {
        const char* answer;  // a button of the question, or "Escape"
        bool quits;
    };
    // The one that quits comes last: nothing withdraws a request.
    for (const Case c : {Case{"stayButton", false}, Case{"Escape", false}, Case{"leaveButton", true}}) {
        // Each answer gets a freshly loaded menu, with no question left over from the round
        // before.
        OpenMenu();
        ASSERT_TRUE(Click("quitButton"));
        EXPECT_FALSE(engine::QuitRequest::Requested()) << c.answer;
        ASSERT_TRUE(Shown("QuitDialog")) << c.answer;
        // Wrapped in a string to compare the text; two char pointers would compare addresses.
        if (std::string(c.answer) == "Escape") {
            // Press and release each get a frame, and the release keeps the key from staying held
            // into the next round.
            engine::Input::FeedKeyDown(engine::Key::Escape);
            game().Step();
            engine::Input::FeedKeyUp(engine::Key::Escape);
            game().Step();
        } else {
            ASSERT_TRUE(Click(c.answer)) << c.answer;
        }
        EXPECT_EQ(engine::QuitRequest::Requested(), c.quits) << c.answer;
        EXPECT_FALSE(Shown("QuitDialog")) << c.answer;
    }
}

} // namespace
} // namespace rewards_test
