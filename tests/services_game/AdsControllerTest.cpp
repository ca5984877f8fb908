/*
 * Drives the advertisement front together with the dialogs and the free-coin offer that ask it for
 * rewarded videos, and checks who gets paid. An asker raises its own static flag; when the video
 * ends, the front uses the flags to find whom to pay. Because the flags are shared and outlive a
 * scene, many cases look for one left up by a skipped, failed or abandoned video that would send
 * the next payment to the wrong asker. The fixture's helpers build the scene, set the outcome the
 * ad service will give and step time past loading and playing. Payments are measured as
 * differences in the coin total, and the remaining behaviour is read from the log.
 */
#include <functional>
#include <string>

#include <vector>

#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/GameInfo.h"
#include "game/endless/EndlessDialog.h"
#include "game/core/EndlessRun.h"
#include "game/services/AdsController.h"
#include "game/menu/DailyEvent.h"
#include "game/services/DataManager.h"
#include "game/ui/LoseDialog.h"
#include "game/ui/WinDialog.h"
#include "engine/services/DesktopAdsClient.h"
#include "services_game/AdsFixture.h"
#include "support/TestNames.h"

namespace ads_test {
namespace {

using engine::AdsOutcome;

class DressingAdsController : public AdsFixture {
protected:
    // The flags are static and would carry over from one test to the next, so they are lowered
    // both before and after each.
    void SetUp() override {
        AdsFixture::SetUp();
        LowerFlags();
    }
    void TearDown() override {
        LowerFlags();
        AdsFixture::TearDown();
    }
    static void LowerFlags() {
        brawler::WinDialog::isX2Coins = 0;
        brawler::LoseDialog::isX2Coins = 0;
        brawler::EndlessDialog::isX2Coins = 0;
        brawler::DailyEvent::isFreeAd = 0;
    }

    // The scene's advertisement front, after its clients started and loaded.
    brawler::AdsController& Front(AdsOutcome outcome, bool settle = true) {
        // The outcome is set before the front exists because its loads begin on creation, and a
        // failing outcome makes them fail as well.
        engine::AdsService::SetOutcome(outcome);
        auto& ads = world().Create("AdsController").Add<brawler::AdsController>();
        world().FlushAwake();
        // One and a half seconds cover the start of the clients and both loads. Tests that need
        // the time before an advertisement is ready pass false.
        if (settle) Seconds(1.5f);
        return ads;
    }
    brawler::WinDialog& Win(int coin) {
        auto& dialog = world().Create("WinDialog").Add<brawler::WinDialog>();
        world().FlushAwake();
        dialog.Show(coin); // no coin counter here: the showing itself pays nothing
        return dialog;
    }
    brawler::LoseDialog& Lose(int coin) {
        auto& dialog = world().Create("LoseDialog").Add<brawler::LoseDialog>();
        world().FlushAwake();
        dialog.Show(coin);
        return dialog;
    }
    // The endless result of a run that reached wave: shown, and so paid, at once.
    brawler::EndlessDialog& Endless(int wave) {
        auto& dialog = world().Create("EndlessDialog").Add<brawler::EndlessDialog>();
        world().FlushAwake();
        // The wave has to be in place before Show, which works out the payout from it: wave 3 pays
        // 45.
        brawler::EndlessRun::Wave(wave);
        dialog.Show();
        return dialog;
    }
    // The free-coin video offer, its next video paying coins.
    brawler::DailyEvent& Offer(int coins) {
        world().Create("DataManager").Add<brawler::DataManager>();
        auto& offer = world().Create("DailyEvent").Add<brawler::DailyEvent>();
        world().FlushAwake();
        Frame();
        // Written after the offer's first frame, so that nothing the offer does on starting can
        // replace the amount.
        engine::SettingsStore::Current().SetInt(brawler::DailyEvent::RANDOM_COINS_KEY, coins);
        return offer;
    }
    engine::Button& MakeButton(const std::string& name) {
        engine::GameObject& o = world().Create(name);
        o.Add<engine::Image>();
        auto& button = o.Add<engine::Button>();
        world().FlushAwake();
        return button;
    }
    static int Coins() { return brawler::GameInfo::COIN().Value(); }
};

TEST_F(DressingAdsController, CreationStartsTheClientsAndLoadsBothAdvertisements) {
    Front(AdsOutcome::Finish);
    // The log lines are matched in the spelling the front writes, so a corrected word there has to
    // be changed here too.
    EXPECT_EQ(log().Count("Insterstital loaded"), 1);
    EXPECT_EQ(log().Count("RewardedAds loaded"), 1);
    EXPECT_TRUE(engine::AdsService::GetClient()->IsInitialized());
    // A second front (the next scene's) finds the clients up and loads at once.
    Front(AdsOutcome::Finish);
    // The log runs on through the test, so the count is one load for each front.
    EXPECT_EQ(log().Count("Insterstital loaded"), 2);
    EXPECT_EQ(log().Count("RewardedAds loaded"), 2);
}

TEST_F(DressingAdsController, RewardButtonsAreInteractableExactlyWhileAnAdvertisementIsReady) {
    engine::Button& first = MakeButton("x2CoinButton");
    engine::Button& second = MakeButton("moreCoinButton");
    // The front is left unsettled so that the buttons can be seen while nothing is loaded yet.
    brawler::AdsController& ads = Front(AdsOutcome::Finish, false);
    ads.m_RewardedAds = first;
    ads.m_RewardedAds1 = second;
    // The front sets the buttons as frames pass, so one frame is needed after they are assigned.
    Frame();
    EXPECT_FALSE(first.interactable);
    EXPECT_FALSE(second.interactable);
    Seconds(1.5f);
    EXPECT_TRUE(first.interactable);
    EXPECT_TRUE(second.interactable);
    ads.ShowRewardedAds();
    Frame();
    EXPECT_FALSE(first.interactable); // used up, and no new one is loaded for doubling
    // A video ends within 3.5 s and a load within 1.5 s, so a button still off after 5 s shows
    // that no new load was started.
    Seconds(5.0f);
    EXPECT_FALSE(second.interactable);
}

TEST_F(DressingAdsController, FinishedRewardPaysTheWinDialogOnce) {
    brawler::AdsController& ads = Front(AdsOutcome::Finish);
    brawler::WinDialog& win = Win(30);
    // Read after the dialog is shown, so that the difference holds nothing but the doubling.
    const int before = Coins();
    // Raised by hand in place of a click on the doubling button; it marks the win dialog as the
    // one who asked.
    brawler::WinDialog::isX2Coins = 1;
    ads.ShowRewardedAds();
    Seconds(2.0f);
    EXPECT_EQ(Coins(), before); // nothing before the end
    // The video is now 3.5 s old and over: the dialog's 30 coins are paid once more and the flag
    // is taken down.
    Seconds(1.5f);
    EXPECT_EQ(Coins(), before + 30);
    EXPECT_EQ(brawler::WinDialog::isX2Coins, 0);
    EXPECT_EQ(log().Count("Ads finished with result: Finished"), 1);
    // Another viewing (none is loaded any more) pays nothing.
    ads.ShowRewardedAds();
    Seconds(4.0f);
    EXPECT_EQ(Coins(), before + 30);
    EXPECT_EQ(log().Count("Ads finished with result: Failed"), 1);
    (void)win;
}

// With both flags up, the front checks the lose dialog before the win dialog and stops at the
// first it finds. The total grows by 12, not by 30 or 42.
TEST_F(DressingAdsController, TheLostLevelIsAskedFirst) {
    brawler::AdsController& ads = Front(AdsOutcome::Finish);
    brawler::WinDialog& win = Win(30);
    brawler::LoseDialog& lose = Lose(12);
    const int before = Coins();
    brawler::WinDialog::isX2Coins = 1;
    brawler::LoseDialog::isX2Coins = 1;
    ads.ShowRewardedAds();
    Seconds(3.5f);
    EXPECT_EQ(Coins(), before + 12);
    EXPECT_EQ(brawler::LoseDialog::isX2Coins, 0);
    EXPECT_EQ(brawler::WinDialog::isX2Coins, 1); // untouched: only one dialog is paid
    (void)win;
    (void)lose;
}

// An outcome that earns nothing, with the log line the front writes for it.
struct NoPayCase {
    AdsOutcome outcome;
    const char* resultLine;
};

// GoogleTest finds this by its argument type and uses it to describe the parameter; otherwise it
// would print the raw bytes of the struct.
void PrintTo(const NoPayCase& c, std::ostream* out) { *out << "ads " << engine::AdsOutcomeName(c.outcome); }

// GoogleTest accepts letters, digits and underscores in these names, so the outcome's name goes
// through NamePart.
std::string NoPayName(const ::testing::TestParamInfo<NoPayCase>& info) {
    return testing_support::NamePart(engine::AdsOutcomeName(info.param.outcome));
}

class DressingAdsNoPay : public DressingAdsController, public ::testing::WithParamInterface<NoPayCase> {};

// Unlike a finished video, which takes down the flag of the dialog it pays, an unfinished one
// takes down both. A flag left up would be paid by the next video.
TEST_P(DressingAdsNoPay, AnUnfinishedViewingPaysNothingAndLowersTheFlags) {
    const NoPayCase c = GetParam();
    // With the Fail outcome the load fails already, so there is no video to show and the front
    // reports the failure itself; with Skip a video plays and is broken off.
    brawler::AdsController& ads = Front(c.outcome);
    Win(30);
    Lose(12);
    const int before = Coins();
    brawler::WinDialog::isX2Coins = 1;
    brawler::LoseDialog::isX2Coins = 1;
    ads.ShowRewardedAds();
    Seconds(4.0f);
    EXPECT_EQ(Coins(), before);
    EXPECT_EQ(brawler::WinDialog::isX2Coins, 0);
    EXPECT_EQ(brawler::LoseDialog::isX2Coins, 0);
    EXPECT_EQ(log().Count(c.resultLine), 1);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, DressingAdsNoPay,
                         ::testing::Values(NoPayCase{AdsOutcome::Skip, "Ads finished with result: Skipped"},
                                           NoPayCase{AdsOutcome::Fail, "Ads finished with result: Failed"}),
                         NoPayName);

// Who asks for a video in a step of RewardedDispatchCase.
enum class Asker { FreeVideo, Win, Lose, Endless };

// One request for a video and the way that video ends.
struct AskStep {
    Asker asker;
    AdsOutcome outcome;
};

// A sequence of requests and the coins it must bring in total, counted from after the scene is
// built.
struct RewardedDispatchCase {
    const char* name;
    std::vector<AskStep> steps;
    int paid;
};

void PrintTo(const RewardedDispatchCase& c, std::ostream* out) { *out << c.name; }

// A scene holding everyone who can ask for a rewarded video: the free-coin offer (12
// coins), the win dialog (30), the lose dialog (7) and the endless result (wave 3, 45).
class RewardedDispatchTest : public DressingAdsController,
                             public ::testing::WithParamInterface<RewardedDispatchCase> {
protected:
    void SetUp() override {
        DressingAdsController::SetUp();
        ads_ = &Front(AdsOutcome::Finish);
        offer_ = &Offer(12);
        win_ = &Win(30);
        lose_ = &Lose(7);
        endless_ = &Endless(3);
        // Has to come last: showing the endless result pays its run at once, and that payment must
        // not count towards the videos.
        before_ = Coins();
    }
    // One video, asked for by asker and ending with outcome; a new one is loaded first
    // when the last was used up (as the next scene's front would), and fails to load
    // when the outcome is a failure.
    void Watch(const AskStep& step) {
        // Set before the load below, which also depends on it.
        engine::AdsService::SetOutcome(step.outcome);
        if (!ads_->IsRewardedReady()) {
            ads_->RequestRewardedAds();
            Seconds(1.5f);
        }
        // Each asker goes through its own click handler, which raises its flag and asks for the
        // video, so flag handling is tested from the asker's side as well.
        switch (step.asker) {
        case Asker::FreeVideo: offer_->FreeCoinWatchAds(); break;
        case Asker::Win: win_->OnX2CoinButtonClicked(); break;
        case Asker::Lose: lose_->X2CoinClicked(); break;
        case Asker::Endless: endless_->OnX2ButtonClicked(); break;
        }
        // Longer than the 3.5 s in which a video ends, so a step is settled before the next
        // begins.
        Seconds(4.0f);
    }
    int Paid() const { return Coins() - before_; }
    static bool AnyFlagUp() {
        return brawler::WinDialog::isX2Coins == 1 || brawler::LoseDialog::isX2Coins == 1 ||
               brawler::EndlessDialog::isX2Coins == 1 || brawler::DailyEvent::isFreeAd == 1;
    }

    brawler::AdsController* ads_ = nullptr;
    brawler::DailyEvent* offer_ = nullptr;
    brawler::WinDialog* win_ = nullptr;
    brawler::LoseDialog* lose_ = nullptr;
    brawler::EndlessDialog* endless_ = nullptr;
    int before_ = 0;
};

// The flags are checked as well as the coins, because a flag left up after the last step would not
// show in the total.
TEST_P(RewardedDispatchTest, EachFinishedVideoPaysWhoAskedForItOnly) {
    const RewardedDispatchCase& c = GetParam();
    for (const AskStep& step : c.steps) Watch(step);
    EXPECT_EQ(Paid(), c.paid);
    EXPECT_FALSE(AnyFlagUp());
}

// In the failed case the first win doubling uses up the video loaded in SetUp, so the endless
// request needs a new load, and that fails. The sum is 30 + 0 + 12 = 42. Asking twice for the win
// doubling gives 30, not 60, since a payout is doubled once. A free video followed by the loss
// doubling gives 12 + 7 = 19.
INSTANTIATE_TEST_SUITE_P(
    Sequences, RewardedDispatchTest,
    ::testing::Values(
        RewardedDispatchCase{"SkippedWinDoublingThenFreeVideo",
                             {{Asker::Win, AdsOutcome::Skip}, {Asker::FreeVideo, AdsOutcome::Finish}}, 12},
        RewardedDispatchCase{"SkippedLossDoublingThenFreeVideo",
                             {{Asker::Lose, AdsOutcome::Skip}, {Asker::FreeVideo, AdsOutcome::Finish}}, 12},
        RewardedDispatchCase{"SkippedEndlessDoublingThenFreeVideo",
                             {{Asker::Endless, AdsOutcome::Skip}, {Asker::FreeVideo, AdsOutcome::Finish}}, 12},
        // No video could be loaded for the endless doubling: it fails at once.
        RewardedDispatchCase{"FailedEndlessDoublingThenFreeVideo",
                             {{Asker::Win, AdsOutcome::Finish},
                              {Asker::Endless, AdsOutcome::Fail},
                              {Asker::FreeVideo, AdsOutcome::Finish}},
                             42},
        RewardedDispatchCase{"SkippedFreeVideoThenWinDoubling",
                             {{Asker::FreeVideo, AdsOutcome::Skip}, {Asker::Win, AdsOutcome::Finish}}, 30},
        RewardedDispatchCase{"SkippedLossDoublingThenWinDoubling",
                             {{Asker::Lose, AdsOutcome::Skip}, {Asker::Win, AdsOutcome::Finish}}, 30},
        RewardedDispatchCase{"SkippedWinDoublingThenEndlessDoubling",
                             {{Asker::Win, AdsOutcome::Skip}, {Asker::Endless, AdsOutcome::Finish}}, 45},
        RewardedDispatchCase{"SkippedThenWatchedWinDoubling",
                             {{Asker::Win, AdsOutcome::Skip}, {Asker::Win, AdsOutcome::Finish}}, 30},
        RewardedDispatchCase{"FreeVideoThenLossDoubling",
                             {{Asker::FreeVideo, AdsOutcome::Finish}, {Asker::Lose, AdsOutcome::Finish}}, 19},
        RewardedDispatchCase{"WinDoublingAskedTwice",
                             {{Asker::Win, AdsOutcome::Finish}, {Asker::Win, AdsOutcome::Finish}}, 30}),
    [](const ::testing::TestParamInfo<RewardedDispatchCase>& info) { return std::string(info.param.name); });

// A plain TEST_F on the parameterised fixture works because SetUp reads no parameter; GetParam
// must not be called here.
TEST_F(RewardedDispatchTest, ADialogThatGoesWhileItsVideoPlaysLeavesNothingOwed) {
    for (const bool destroyed : {true, false}) {
        SCOPED_TRACE(destroyed ? "destroyed" : "hidden");
        // A second win dialog beside the one from SetUp. That one stays in the scene with its 30
        // coins and would be found by a flag left up.
        brawler::WinDialog& asking = Win(20);
        const int start = Coins();
        engine::AdsService::SetOutcome(AdsOutcome::Finish);
        if (!ads_->IsRewardedReady()) {
            ads_->RequestRewardedAds();
            Seconds(1.5f);
        }
        asking.OnX2CoinButtonClicked();
        // The dialog goes right after asking, while its video is still playing, so the answer
        // arrives when there is nobody to pay.
        if (destroyed) world().Destroy(asking.gameObject());
        else asking.gameObject().SetActive(false);
        Seconds(4.0f);
        EXPECT_EQ(brawler::WinDialog::isX2Coins, 0);
        // The next video, the free one's, pays the free video only: not the win dialog still in the scene.
        Watch({Asker::FreeVideo, AdsOutcome::Finish});
        // Nothing but the offer's 12 may arrive: a late doubling of the vanished dialog would add
        // 20, and a stale flag would bring the 30 of the dialog that stayed.
        EXPECT_EQ(Coins() - start, 12);
    }
}

// A doubling answered twice (a video reported twice, a second callback) pays once,
// and none is paid for a dialog that has not shown its payout.
struct DoubleTwiceCase {
    Asker dialog;
    // Whether Show runs before the callbacks; without it there is no payout to double.
    bool shown;
    int paid;
};

// Gives both the printed form of a case and part of its test name, so the texts must keep to
// letters and digits.
const char* AskerName(Asker asker) {
    switch (asker) {
    case Asker::FreeVideo: return "FreeVideo";
    case Asker::Win: return "Win";
    case Asker::Lose: return "Lose";
    case Asker::Endless: return "Endless";
    }
    // Reached for a value outside the enumeration; the switch has no default, so compilers can
    // warn when an Asker is added but not named.
    return "";
}

void PrintTo(const DoubleTwiceCase& c, std::ostream* out) {
    *out << AskerName(c.dialog) << (c.shown ? " shown" : " not shown");
}

class ResultDoublingTest : public DressingAdsController, public ::testing::WithParamInterface<DoubleTwiceCase> {};

TEST_P(ResultDoublingTest, TheCallbackRunTwicePaysOnce) {
    const DoubleTwiceCase c = GetParam();
    // Used by the endless dialog, whose Show takes no amount; the other two get theirs as an
    // argument.
    brawler::EndlessRun::Wave(3);
    engine::GameObject& object = world().Create("ResultDialog");
    brawler::ResultDialog* dialog = nullptr;
    // The dialogs differ in the arguments of Show and in the name of the callback, so each case
    // wraps its own calls and the rest of the test is the same for all three. The lambdas refer to
    // the component, which lives on its object in the world to the end of the test.
    std::function<void()> show;
    std::function<void()> callback;
    switch (c.dialog) {
    case Asker::Win: {
        auto& win = object.Add<brawler::WinDialog>();
        show = [&win] { win.Show(30); };
        callback = [&win] { win.X2CoinsCallBack(); };
        dialog = &win;
        break;
    }
    case Asker::Lose: {
        auto& lose = object.Add<brawler::LoseDialog>();
        show = [&lose] { lose.Show(7); };
        callback = [&lose] { lose.X2CoinCallBack(); };
        dialog = &lose;
        break;
    }
    default: {
        auto& endless = object.Add<brawler::EndlessDialog>();
        show = [&endless] { endless.Show(); }; // pays the run at once: no coin counter here
        callback = [&endless] { endless.X2CoinsCallBack(); };
        dialog = &endless;
        break;
    }
    }
    world().FlushAwake();
    if (c.shown) show();
    // Taken after showing, since the endless dialog pays its 45 then; what is left to measure is
    // what the two callbacks add.
    const int before = Coins();
    callback();
    callback();
    EXPECT_EQ(Coins() - before, c.paid);
    // A callback on a dialog not yet shown pays nothing and also leaves it marked as not doubled.
    EXPECT_EQ(dialog->Doubled(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, ResultDoublingTest,
                         ::testing::Values(DoubleTwiceCase{Asker::Win, true, 30}, DoubleTwiceCase{Asker::Lose, true, 7},
                                           DoubleTwiceCase{Asker::Endless, true, 45},
                                           DoubleTwiceCase{Asker::Win, false, 0},
                                           DoubleTwiceCase{Asker::Endless, false, 0}),
                         [](const ::testing::TestParamInfo<DoubleTwiceCase>& info) {
                             return std::string(AskerName(info.param.dialog)) + (info.param.shown ? "Shown" : "NotShown");
                         });

// An interstitial is replaced by the front itself, unlike a rewarded video. The one loaded on
// creation counts too, so after showing number i the log holds i + 1 loads.
TEST_F(DressingAdsController, EveryInterstitialIsShownAndReplaced) {
    brawler::AdsController& ads = Front(AdsOutcome::Finish);
    for (int i = 1; i <= 3; ++i) {
        ads.ShowInsterstital();
        EXPECT_TRUE(engine::AdsService::AnyAdShowing()) << i;
        EXPECT_EQ(log().Count("Insterstital Appeared"), i);
        // Covers both the interstitial's own time and the load of the next, so the next round
        // finds one ready.
        Seconds(2.5f);
        EXPECT_FALSE(engine::AdsService::AnyAdShowing()) << i;
        EXPECT_EQ(log().Count("Insterstital loaded"), i + 1);
    }
}

TEST_F(DressingAdsController, LoadFailuresAreLogged) {
    Front(AdsOutcome::Fail);
    // The service's own text is asked for instead of being repeated here, so a change of its
    // wording does not break the test.
    const std::string message = engine::DesktopAdsClient::NoFillMessage();
    EXPECT_EQ(log().Count("Failed to load Insterstital: " + message), 1);
    EXPECT_EQ(log().Count("Failed to load RewardedAds: " + message), 1);
    EXPECT_EQ(log().Count("Insterstital loaded"), 0);
}

TEST_F(DressingAdsController, BannerLoadsThenAppears) {
    brawler::AdsController& ads = Front(AdsOutcome::Finish);
    // No banner was requested beforehand: ShowBanner loads one and puts it up when it arrives.
    ads.ShowBanner();
    Seconds(1.1f);
    EXPECT_EQ(log().Count("Banner ad loaded"), 1);
    EXPECT_EQ(log().Count("Banner Appeared"), 1);
    EXPECT_TRUE(engine::AdsService::GetClient()->Banner().IsShowing());
    ads.DestroyBanner();
    Frame();
    EXPECT_FALSE(engine::AdsService::GetClient()->Banner().IsShowing());
    // RequestBanner loads without showing, so the loads go to 2 while the appearances stay at 1.
    ads.RequestBanner();
    Seconds(1.1f);
    EXPECT_EQ(log().Count("Banner ad loaded"), 2);
    EXPECT_EQ(log().Count("Banner Appeared"), 1);
}

// The front is destroyed twice with an answer outstanding, first during the loads and then during
// a video. The client outlives the front, so its answers still come and must not touch the
// destroyed component.
TEST_F(DressingAdsController, AnswersAfterTheFrontWasDestroyedAreIgnored) {
    brawler::AdsController& ads = Front(AdsOutcome::Finish, false);
    world().Destroy(ads.gameObject());
    Seconds(1.5f);
    EXPECT_EQ(log().Count("Insterstital loaded"), 0);
    EXPECT_EQ(log().Count("RewardedAds loaded"), 0);

    brawler::AdsController& next = Front(AdsOutcome::Finish);
    Win(30);
    const int before = Coins();
    brawler::WinDialog::isX2Coins = 1;
    next.ShowRewardedAds();
    world().Destroy(next.gameObject());
    Seconds(3.5f);
    EXPECT_EQ(Coins(), before);
    // Matching the prefix covers each possible result, not just the finished one.
    EXPECT_EQ(log().CountPrefix("Ads finished with result: "), 0);
    // Nobody was left to take the flag down; the fixture lowers it before the next test.
    EXPECT_EQ(brawler::WinDialog::isX2Coins, 1);
}

} // namespace
} // namespace ads_test
