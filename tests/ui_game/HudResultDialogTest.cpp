/*
 * Shows the win, lose and pause dialogs and follows the coins, the time scale and the scene loads
 * that their buttons cause. Showing a result starts a count that moves the payout into the balance
 * over game time; the doubling button only raises a static flag and asks for a video, and the
 * callback pays the same amount a second time. Leaving for another scene credits whatever is still
 * counting. Pausing sets the time scale to zero, and resuming passes through a countdown before it
 * returns to one. Waits are in simulated seconds and matched to these durations.
 */
#include <string>

#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "game/services/AdsController.h"
#include "game/ui/DialogAppearEffect.h"
#include "game/ui/LoseDialog.h"
#include "game/ui/PauseDialog.h"
#include "game/ui/StackAddGoldController.h"
#include "game/ui/TopUIDrop.h"
#include "game/ui/WinDialog.h"
#include "game/widgets/FlashNote.h"
#include "support/TestNames.h"
#include "ui_game/HudSceneFixture.h"

namespace hud_test {
namespace {

using brawler::DialogAppearEffect;
using brawler::LevelManager;
using brawler::LoseDialog;
using brawler::WinDialog;

class HudResultDialogTest : public HudSceneFixture {
protected:
    // The base fixture is set up first, then both destinations are stubbed so that the leaving
    // buttons have a scene to load and Loads can count it.
    void SetUp() override {
        HudSceneFixture::SetUp();
        StubScene("GamePlay");
        StubScene("MainMenu");
    }
    std::string WinLabel() { return ui().winDialog->coinText->text; }
    std::string LoseLabel() { return ui().loseDialog->coinText->text; }
    // An advertisement front that answers with the given outcome, loaded and ready.
    void AddAdsFront(engine::AdsOutcome outcome) {
        // The outcome is fixed before the controller wakes, and the wait gives its video time to
        // load; a tap made earlier could find none ready.
        engine::AdsService::SetOutcome(outcome);
        world().Create("AdsController").Add<brawler::AdsController>();
        world().FlushAwake();
        Seconds(1.5f);
    }
};

// The label holds the final figure from the start while the balance moves. From 40 with 60 to come
// it lies between 40 and 100 after 0.6 seconds and rests at 100 after 1.3.
TEST_F(HudResultDialogTest, TheWinDialogShowsThePayoutAtOnceAndTheBalanceCountsUp) {
    BuildInterface(false);
    SetCoins(40);
    ui().ShowWinDialog(Owed(60));
    EXPECT_TRUE(ui().winDialog->gameObject().activeSelf());
    EXPECT_EQ(WinLabel(), "60");
    EXPECT_EQ(ui().winDialog->coin, 60);
    Seconds(0.6f);
    EXPECT_GT(Coins(), 40);
    EXPECT_LT(Coins(), 100);
    Seconds(0.7f);
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(WinLabel(), "60");
}

TEST_F(HudResultDialogTest, TheLoseDialogPaysTooAndLogsThePayout) {
    BuildInterface(false);
    ui().ShowLoseDialog(Owed(30));
    EXPECT_EQ(LoseLabel(), "30");
    EXPECT_EQ(log().Count("Lose Show coin: 30"), 1);
    Seconds(0.7f);
    EXPECT_EQ(Coins(), 30);
}

TEST_F(HudResultDialogTest, APayoutOfZeroShowsZeroAndCreditsNothing) {
    BuildInterface(false);
    ui().ShowWinDialog(Owed(0));
    EXPECT_EQ(WinLabel(), "0");
    // Twice nothing is still nothing: the callback may be called on an empty payout and must not
    // credit anything.
    ui().winDialog->X2CoinsCallBack();
    Seconds(0.2f);
    EXPECT_EQ(Coins(), 0);
}

TEST_F(HudResultDialogTest, TheDoublingCallbackPaysOnceAndTheLabelShowsTwice) {
    BuildInterface(false);
    ui().ShowWinDialog(Owed(60));
    ASSERT_TRUE(Click("x2CoinButton"));
    // The tap only marks that a doubling is awaited. No advertisement front exists in this test,
    // so the callback that pays is called by hand and clears the mark.
    EXPECT_EQ(WinDialog::isX2Coins, 1);
    ui().winDialog->X2CoinsCallBack();
    EXPECT_EQ(WinDialog::isX2Coins, 0);
    EXPECT_EQ(WinLabel(), "120");
    // Long enough for the first 60 and the second 60 to be counted in.
    Seconds(1.5f);
    EXPECT_EQ(Coins(), 120);
}

// A rewarded video delivered twice, or a second tap on x2 while the first video
// plays, doubles the payout once; the spent offer goes away.
TEST_F(HudResultDialogTest, EachShowingIsDoubledAtMostOnce) {
    BuildInterface(false);
    // Each round starts from an empty balance, so the same 60 is expected of both dialogs.
    for (const bool win : {true, false}) {
        SetCoins(0);
        if (win) ui().ShowWinDialog(Owed(30));
        else ui().ShowLoseDialog(Owed(30));
        // Lets the plain 30 arrive first, so what follows is the doubling alone.
        Seconds(1.0f);
        const auto doubling = [this, win] {
            if (win) ui().winDialog->X2CoinsCallBack();
            else ui().loseDialog->X2CoinCallBack();
        };
        doubling();
        doubling();
        // 30 plus one more 30, where a second doubling would give 90. The balance is read without
        // a wait, so the extra coins must be there as soon as the callback returns.
        EXPECT_EQ(Coins(), 60) << (win ? "win" : "lose");
        // The two dialogs name this button differently; Get yields plain pointers, which gives
        // both branches one type.
        engine::Button* x2 = win ? ui().winDialog->x2CoinButton.Get() : ui().loseDialog->moreCoinButton.Get();
        ASSERT_TRUE(x2);
        EXPECT_FALSE(x2->gameObject().activeSelf()) << (win ? "win" : "lose");
    }
}

// The loss has its own static flag and its own callback, so the path from tap to payment is
// checked here separately from the win.
TEST_F(HudResultDialogTest, TheMoreCoinButtonDoublesALoss) {
    BuildInterface(false);
    ui().ShowLoseDialog(Owed(30));
    ASSERT_TRUE(Click("moreCoinButton"));
    EXPECT_EQ(LoseDialog::isX2Coins, 1);
    ui().loseDialog->X2CoinCallBack();
    EXPECT_EQ(LoseDialog::isX2Coins, 0);
    EXPECT_EQ(LoseLabel(), "60");
    Seconds(1.0f);
    EXPECT_EQ(Coins(), 60);
}

TEST_F(HudResultDialogTest, APayoutOfNothingOffersNoDoubling) {
    struct Case {
        bool win;
        int payout;
        bool offered;
    };
    BuildInterface(false);
    // The limit is at zero and not at some small sum: a loss that pays 3 still gets the offer. One
    // interface serves all four cases.
    for (const Case c : {Case{false, 0, false}, Case{false, 3, true}, Case{true, 0, false}, Case{true, 60, true}}) {
        if (c.win) ui().ShowWinDialog(c.payout);
        else ui().ShowLoseDialog(c.payout);
        Seconds(0.6f);
        const char* name = c.win ? "x2CoinButton" : "moreCoinButton";
        EXPECT_EQ(engine::EventSystem::FindByName(name) != nullptr, c.offered) << name << " " << c.payout;
        // Both dialogs are switched off between cases, so a button found in the next one belongs
        // to that showing and not to the last.
        ui().winDialog->gameObject().SetActive(false);
        ui().loseDialog->gameObject().SetActive(false);
        Frame();
    }
}

TEST_F(HudResultDialogTest, AWatchedRewardedAdvertisementDoublesThroughTheFront) {
    BuildInterface(false);
    AddAdsFront(engine::AdsOutcome::Finish);
    ui().ShowWinDialog(Owed(60));
    // The plain payout is counted in before the video starts, which keeps the later step from 60
    // to 120 attributable to the video.
    Seconds(1.5f);
    ASSERT_EQ(Coins(), 60);
    ASSERT_TRUE(Click("x2CoinButton"));
    // Covers the whole video and the count after it. The callback is not called here; it has to
    // come through the front.
    Seconds(5.0f);
    EXPECT_EQ(Coins(), 120);
    EXPECT_EQ(WinLabel(), "120");
    EXPECT_EQ(WinDialog::isX2Coins, 0);
}

TEST_F(HudResultDialogTest, ASkippedRewardedAdvertisementCreditsNothing) {
    BuildInterface(false);
    AddAdsFront(engine::AdsOutcome::Skip);
    ui().ShowWinDialog(Owed(60));
    Seconds(1.5f);
    ASSERT_TRUE(Click("x2CoinButton"));
    Seconds(5.0f);
    EXPECT_EQ(Coins(), 60);
    EXPECT_EQ(WinLabel(), "60");
    EXPECT_EQ(WinDialog::isX2Coins, 0); // waits no more: a later video is not paid for it
    // The dialog stays usable: the offer is still up, and a doubling pays once.
    EXPECT_NE(engine::EventSystem::FindByName("x2CoinButton"), nullptr);
    ui().winDialog->X2CoinsCallBack();
    EXPECT_EQ(Coins(), 120);
    EXPECT_EQ(WinDialog::isX2Coins, 0);
}

TEST_F(HudResultDialogTest, TheLoseDialogClearsItsFlagAtCreationTheWinDialogDoesNot) {
    // The flags are static and outlive a dialog, so they can be raised before either dialog
    // exists. Waking the lose dialog lowers its own, while the win dialog leaves a raised flag
    // standing.
    WinDialog::isX2Coins = 1;
    LoseDialog::isX2Coins = 1;
    BuildInterface(false);
    // The dialogs are created (woken) when first shown.
    ui().ShowLoseDialog(Owed(3));
    EXPECT_EQ(LoseDialog::isX2Coins, 0);
    ui().ShowWinDialog(Owed(3));
    EXPECT_EQ(WinDialog::isX2Coins, 1);
}

// levelAfter is the chosen level after the press, not the highest one reached. Next moves it from
// 7 to 8 but holds at 50, the last level; home and refresh keep it. The test sets IsNew to true
// beforehand, so isNewAfter tells whether the button cleared it, as next and refresh do.
struct LeaveCase {
    const char* button;
    bool win;
    int levelBefore;
    const char* scene;
    int levelAfter;
    bool isNewAfter;
};

void PrintTo(const LeaveCase& c, std::ostream* out) {
    *out << c.button << " after " << (c.win ? "a win" : "a loss") << " at level " << c.levelBefore;
}

// homeButton occurs in two cases, so the result and the level go into the name to keep it unique:
// 7 after a win and 12 after a loss.
std::string LeaveName(const ::testing::TestParamInfo<LeaveCase>& info) {
    const LeaveCase& c = info.param;
    return testing_support::NamePart(c.button) + (c.win ? "Win" : "Lose") + "Level" + std::to_string(c.levelBefore);
}

class HudResultLeaveTest : public HudResultDialogTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(HudResultLeaveTest, LoadsTheSceneWithTheRightLevel) {
    const LeaveCase& c = GetParam();
    // The win of the newest level has opened the next one.
    LevelManager::UnlockUpTo(c.win ? c.levelBefore + 1 : c.levelBefore);
    // The choice is put on the level just played, the point from which next and refresh work.
    LevelManager::ChoiceLevel(c.levelBefore);
    BuildInterface(false);
    brawler::GameInfo::IsNew().Value(true);
    if (c.win) ui().ShowWinDialog(Owed(9));
    else ui().ShowLoseDialog(Owed(9));
    // One frame only, so the button is pressed while the payout is still being counted in.
    Frame();
    ASSERT_TRUE(Click(c.button));
    EXPECT_EQ(Loads(c.scene), 1);
    EXPECT_EQ(LevelManager::ChoiceLevel(), c.levelAfter);
    EXPECT_EQ(brawler::GameInfo::IsNew().Value(), c.isNewAfter);
    // The scene change credited the payout in full.
    EXPECT_EQ(Coins(), 9);
}

INSTANTIATE_TEST_SUITE_P(Buttons, HudResultLeaveTest,
                         ::testing::Values(LeaveCase{"nextButton", true, 7, "GamePlay", 8, false},
                                           LeaveCase{"nextButton", true, 50, "GamePlay", 50, false},
                                           LeaveCase{"homeButton", true, 7, "MainMenu", 7, true},
                                           LeaveCase{"refreshButton", false, 7, "GamePlay", 7, false},
                                           LeaveCase{"homeButton", false, 12, "MainMenu", 12, true}),
                         LeaveName);

TEST_F(HudResultDialogTest, TheShopButtonChangesNothingWhileTheShopIsMissing) {
    // The case rests on the scene being absent, so it steps aside as soon as one is registered.
    if (engine::SceneManager::Has("Shop")) GTEST_SKIP() << "the shop exists now";
    BuildInterface(false);
    ui().ShowWinDialog(Owed(6));
    Frame();
    ASSERT_TRUE(Click("shopButton"));
    EXPECT_EQ(log().Count("Scene Shop is not available yet"), 1);
    EXPECT_TRUE(ui().winDialog->gameObject().activeSelf());
    // Zero loads of any scene, which also rules out a fall back to the menu.
    EXPECT_EQ(engine::SceneManager::LoadCount(), 0);
}

TEST_F(HudResultDialogTest, PauseFreezesGameTimeAndResumeAndQuitSetItBack) {
    BuildInterface(false);
    auto& counter = *brawler::StackAddGoldController::Instance;
    // The bar is brought in and given time to arrive before its counter and the pause button are
    // used.
    parts.topBar->Show();
    Seconds(0.6f);
    // Starts a count that needs game time, which gives the test something visible to freeze.
    counter.AddCoin(Owed(50));
    Frame();
    ASSERT_TRUE(Click("pauseButton"));
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(ui().pauseDialog->IsOpen());
    // Read after the pause has taken hold. The balance has to keep this value through the dialog
    // and the countdown, and rise again only afterwards.
    const int frozen = Coins();
    Seconds(1.0f);
    EXPECT_EQ(Coins(), frozen);
    ASSERT_TRUE(Click("resumeButton"));
    EXPECT_FALSE(ui().pauseDialog->IsOpen());
    // A 3-2-1 lets the player find the fighter before time runs again.
    const auto& count = *ui().pauseDialog->resumeCountdown;
    EXPECT_TRUE(count.Running());
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    // Stops 0.1 seconds short of the full count, where time must still stand; the next 0.2 seconds
    // carry it past the end. The countdown runs although the time scale is zero, so it cannot
    // depend on game time.
    Seconds(brawler::ResumeCountdown::kCount * brawler::ResumeCountdown::kStepSeconds - 0.1f);
    EXPECT_EQ(Coins(), frozen);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    Seconds(0.2f);
    EXPECT_FALSE(count.Running());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    Seconds(0.2f);
    EXPECT_GT(Coins(), frozen);

    // The second half leaves by the quit path, which has no countdown: the time scale must be back
    // at one right after the press, or the menu would open frozen.
    ui().OnPauseButtonClicked();
    Frame();
    ASSERT_TRUE(Click("resetButton"));
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(Loads("MainMenu"), 1);
}

TEST_F(HudResultDialogTest, EscapeOpensThePauseDialogAndClosesItAgain) {
    BuildInterface(false);
    engine::Input::FeedKeyDown(engine::Key::Escape);
    Frame();
    EXPECT_TRUE(ui().pauseDialog->IsOpen());
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    // The key has to come up before it can go down again; without the release the second feed
    // would not be a new press.
    engine::Input::FeedKeyUp(engine::Key::Escape);
    Frame();
    engine::Input::FeedKeyDown(engine::Key::Escape);
    Frame();
    EXPECT_FALSE(ui().pauseDialog->IsOpen());
    // Closing by Escape takes the same way as the resume button, countdown included.
    EXPECT_TRUE(ui().pauseDialog->resumeCountdown->Running());
    Seconds(brawler::ResumeCountdown::kCount * brawler::ResumeCountdown::kStepSeconds + 0.1f);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(HudResultDialogTest, PausingAgainDuringTheCountStopsIt) {
    BuildInterface(false);
    ui().OnPauseButtonClicked();
    Frame();
    ASSERT_TRUE(Click("resumeButton"));
    // Long enough to be inside the count, short enough not to finish it; the assertion after it
    // makes sure of that.
    Seconds(0.6f);
    ASSERT_TRUE(ui().pauseDialog->resumeCountdown->Running());
    ui().OnPauseButtonClicked();
    Frame();
    // A countdown left running would set time going again beneath the open dialog.
    EXPECT_FALSE(ui().pauseDialog->resumeCountdown->Running());
    Seconds(2.0f);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f) << "the dialog holds the game";
    EXPECT_TRUE(ui().pauseDialog->IsOpen());
}

TEST_F(HudResultDialogTest, EscapeOnTheMapGoesBackToTheMenuWithoutPausing) {
    BuildInterface(true);
    ui().ShowMapSelectDialog(true);
    // The key stays down over the scene change and is released later, so the final check covers
    // both the held key and its release.
    engine::Input::FeedKeyDown(engine::Key::Escape);
    Frame();
    // The menu's load has cleared the scene; the time scale tells whether it paused.
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(Loads("MainMenu"), 1) << "as the map's home button";
    engine::Input::FeedKeyUp(engine::Key::Escape);
    Frame();
    EXPECT_EQ(Loads("MainMenu"), 1) << "one press, one load";
}

// The two level results, win (true) and loss (false), answer alike.
class HudResultAnswerTest : public HudResultDialogTest, public ::testing::WithParamInterface<bool> {
protected:
    // The parameter picks the dialog here and the button name below, so each test body is written
    // once for both results.
    void ShowResult(int coins) {
        if (GetParam()) ui().ShowWinDialog(Owed(coins));
        else ui().ShowLoseDialog(Owed(coins));
    }
    std::string DoubleName() const { return GetParam() ? "x2CoinButton" : "moreCoinButton"; }
};

// Escape on a result dialog is its home button: the menu once, no pause under it.
TEST_P(HudResultAnswerTest, EscapeGoesHome) {
    BuildInterface(false);
    ShowResult(9);
    Seconds(0.5f);
    // Pressed and released over two frames. One load shows that the press was answered once, and a
    // time scale of one that no pause dialog opened beneath the result.
    engine::Input::FeedKeyDown(engine::Key::Escape);
    Frame();
    engine::Input::FeedKeyUp(engine::Key::Escape);
    Frame();
    EXPECT_EQ(Loads("MainMenu"), 1);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

// Without a loaded video the doubling button is greyed; a press on it says why and
// pays nothing.
TEST_P(HudResultAnswerTest, APressOnDoublingWithNoVideoSaysSo) {
    BuildInterface(false);
    AddAdsFront(engine::AdsOutcome::Fail);
    // Wired as the level scene wires its front: the buttons follow the video's readiness.
    auto* ads = world().FindObjectOfType<brawler::AdsController>();
    // The front can only grey buttons it has been given, and it gets both, so the same set-up
    // serves either result.
    ads->m_RewardedAds = ui().winDialog->x2CoinButton;
    ads->m_RewardedAds1 = ui().loseDialog->moreCoinButton;
    ShowResult(30);
    Seconds(1.5f);
    EXPECT_FALSE(Shown(DoubleName() + "NoVideo"));
    // Click returns false for a greyed button, yet the press must still bring up the note. A false
    // result therefore does not mean that nothing happened.
    ASSERT_FALSE(Click(DoubleName())) << "greyed";
    engine::GameObject* note = engine::EventSystem::FindByName(DoubleName() + "NoVideo");
    ASSERT_TRUE(note);
    EXPECT_EQ(note->Get<brawler::FlashNote>()->Reason(), "No video right now");
    // Leaves time for a payment that must not come and for the note to vanish; 30 is the plain
    // payout, and neither flag may be left waiting.
    Seconds(5.0f);
    EXPECT_EQ(Coins(), 30);
    EXPECT_EQ(WinDialog::isX2Coins, 0);
    EXPECT_EQ(LoseDialog::isX2Coins, 0);
    EXPECT_FALSE(Shown(DoubleName() + "NoVideo")) << "gone again";
}

INSTANTIATE_TEST_SUITE_P(Results, HudResultAnswerTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Win" : "Lose"); });

TEST_F(HudResultDialogTest, TheDialogAppearsFromFourTimesItsSizeWithinItsDuration) {
    BuildInterface(false);
    ui().ShowWinDialog(Owed(1));
    auto* effect = ui().winDialog->gameObject().Get<DialogAppearEffect>();
    ASSERT_NE(effect, nullptr);
    ASSERT_TRUE(effect->content);
    EXPECT_FLOAT_EQ(effect->scaleDuaration, 0.3f);
    // Read without a frame in between, so the starting state has to be set by the showing itself:
    // four times the size and fully transparent.
    EXPECT_FLOAT_EQ(effect->content->transform().localScale.x, 4.0f);
    ASSERT_FALSE(effect->images.empty());
    for (const auto& image : effect->images) EXPECT_FLOAT_EQ(image->color.a, 0.0f);
    int completions = 0;
    effect->OnShowComplete.Add(this, [&completions] { ++completions; });
    // Half of the 0.3 seconds, so the size must be strictly between its two ends. The next wait
    // brings the total to 0.35, just past the end, where completion has been announced once.
    Seconds(0.15f);
    EXPECT_GT(effect->content->transform().localScale.x, 1.0f);
    EXPECT_LT(effect->content->transform().localScale.x, 4.0f);
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(effect->content->transform().localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(effect->content->transform().localScale.y, 1.0f);
    EXPECT_EQ(completions, 1);
    for (const auto& image : effect->images) {
        // The black screen is the one image that stays partly transparent; the others end fully
        // opaque.
        const float expected = image == effect->blackScreen ? DialogAppearEffect::BLACK_SCREEN_ALPHA : 1.0f;
        EXPECT_FLOAT_EQ(image->color.a, expected) << image->gameObject().Name();
        EXPECT_FLOAT_EQ(image->color.r, 1.0f);
    }
    EXPECT_FLOAT_EQ(effect->blackScreen->color.a, 0.5859375f);
    ASSERT_TRUE(effect->lightGo);
    EXPECT_FALSE(effect->lightGo->activeSelf());
}

// The time scale is already zero when the effect starts. 0.4 seconds exceed its 0.3, so reaching
// full size shows that it runs on unscaled time; on game time it would stay at its large,
// invisible start.
TEST_F(HudResultDialogTest, ThePauseDialogAppearsWhileTimeIsFrozen) {
    BuildInterface(false);
    ui().OnPauseButtonClicked();
    auto* effect = ui().pauseDialog->gameObject().Get<DialogAppearEffect>();
    ASSERT_NE(effect, nullptr);
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(effect->content->transform().localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(effect->blackScreen->color.a, DialogAppearEffect::BLACK_SCREEN_ALPHA);
}

} // namespace
} // namespace hud_test
