/*
 * Plays the daily gift in the main menu from tap to payout, with a time service whose answers the
 * tests choose. A tap draws the amount, owes it to the wallet and starts a pop-up whose count
 * turns the owed coins into balance. Alongside, the claim is stored as STANDBY until a good answer
 * gives it a time and date, and the wait is measured from those by network time. The remaining
 * tests break into this path with bad answers, a second copy on the same save, a busy pop-up or a
 * scene change in mid-count.
 */
#include <cstdint>
#include <string>

#include "app/ScratchFolder.h"
#include "engine/core/Random.h"
#include "engine/store/SqliteStore.h"
#include "engine/services/NotificationClient.h"
#include "game/menu/DailyReward.h"
#include "game/menu/RewardUIController.h"
#include "menu/RewardsFixture.h"

namespace rewards_test {
namespace {

using brawler::DailyReward;
using brawler::RewardUIController;
using brawler::Wallet;

class DailyGiftTest : public RewardsFixture {
protected:
    DailyReward& OpenMenu() {
        Load("MainMenu");
        DailyReward* gift = world().FindObjectOfType<DailyReward>();
        EXPECT_NE(gift, nullptr);
        return *gift;
    }
    std::string Label() { return TextOf("timerButton/timeLabel"); }
    // Waiting: the label counts the time left down, "h:mm:ss".
    bool CountingDown() {
        const std::string text = Label();
        // "1:59:59" has colons third and sixth from its end and passes; "CLAIM" and "---" are too
        // short. The length test must come first, because size() - 6 would wrap round on a shorter
        // text.
        return text.size() >= 7 && text[text.size() - 3] == ':' && text[text.size() - 6] == ':';
    }
    // Opens the menu and waits for the gift's first check to end.
    DailyReward& OpenAndSettle() {
        DailyReward& gift = OpenMenu();
        // Ended says nothing of the outcome: the label may then read CLAIM, a time left or "---".
        EXPECT_TRUE(StepUntilNetwork([&gift] { return !gift.Checking(); }));
        return gift;
    }
    // Plants a finished claim, the time as "hh:mm:ss" and the date as a number like 20261225. Call
    // it before the menu opens, since the gift's first check reads the record.
    void Claimed(const std::string& time, int date) {
        store().SetString(DailyReward::TIMER_KEY, time);
        store().SetInt(DailyReward::DATE_KEY, date);
    }
    // Passes true to find the pop-up while it is inactive, as it is again after its count.
    RewardUIController& Popup() { return *world().FindObjectOfType<RewardUIController>(true); }
    bool PopupIdle() {
        const auto* popup = world().FindObjectOfType<RewardUIController>(true);
        // A missing pop-up counts as not idle, so a wait on this goes on stepping instead of
        // following a null pointer.
        return popup && !popup->IsRewarding();
    }
};

TEST_F(DailyGiftTest, AFreshInstallClaimsAMultipleOfFiveAndWaitsOnTheNetworkTime) {
    Service().Set("2026-12-25/10:00:00");
    OpenMenu();
    EXPECT_EQ(Label(), "CLAIM");
    ASSERT_TRUE(Click("timerButton"));
    EXPECT_TRUE(WaitAnswers(2));
    // The coin count and the network answer finish independently, so the wait is for both.
    EXPECT_TRUE(StepUntilNetwork([this] { return PopupIdle() && CountingDown(); }));
    const auto paid = Wallet::Balance();
    // The amount is random here, so the test checks its rule: a multiple of 5 from 20 to 50.
    EXPECT_EQ(paid % 5, 0);
    EXPECT_GE(paid, 20);
    EXPECT_LE(paid, 50);
    EXPECT_EQ(store().GetString(DailyReward::TIMER_KEY), "10:00:00");
    EXPECT_EQ(store().GetInt(DailyReward::DATE_KEY), 20261225);
    EXPECT_FALSE(Click("timerButton")) << "locked while waiting";
}

// Ties a seed to the amount it pays. The pairs depend on the generator's sequence, so a changed
// generator, or an extra draw between seeding and the gift's own draw, calls for new pairs.
struct DrawCase {
    std::uint64_t seed;  // the generator's seed at the tap
    int paid;
};

void PrintTo(const DrawCase& c, std::ostream* out) { *out << "seed " << c.seed << " pays " << c.paid; }

class GiftDrawTest : public DailyGiftTest, public ::testing::WithParamInterface<DrawCase> {};

// Both ends of the gift's range are paid: seeds whose draw at the tap lands on them.
TEST_P(GiftDrawTest, TheDrawAtTheTapDecidesTheGift) {
    Service().Set("2026-12-25/10:00:00");
    OpenMenu();
    ASSERT_EQ(Label(), "CLAIM");
    // Seeded after the menu has opened, so that random numbers used while loading cannot shift the
    // gift's draw.
    engine::Random::Seed(GetParam().seed);
    ASSERT_TRUE(Click("timerButton"));
    EXPECT_TRUE(StepUntilNetwork([this] { return PopupIdle() && CountingDown(); }));
    EXPECT_EQ(Wallet::Balance(), GetParam().paid);
    EXPECT_EQ(Wallet::Owed(), 0);
}

// Seed 27 gives the top of the range, seed 1 the bottom and seed 2 a value in between.
INSTANTIATE_TEST_SUITE_P(Seeds, GiftDrawTest, ::testing::Values(DrawCase{27, 50}, DrawCase{1, 20}, DrawCase{2, 45}),
                         [](const ::testing::TestParamInfo<DrawCase>& info) {
                             // Builds names such as Seed27Pays50, as test names have to be unique
                             // and made of letters, digits and underscores.
                             return "Seed" + std::to_string(info.param.seed) + "Pays" + std::to_string(info.param.paid);
                         });

// The gift is owed until its count ends; the balance label rises with the count
// instead of jumping at its end.
TEST_F(DailyGiftTest, TheBalanceLabelCountsWithTheGift) {
    Service().Set("2026-12-25/10:00:00");
    // Credited before the menu opens, so the label starts at 100 and a jump at the tap would show.
    Wallet::Credit(100);
    OpenMenu();
    ASSERT_TRUE(Click("timerButton"));
    EXPECT_EQ(TextOf("CoinBarValue"), "100");
    EXPECT_GT(ExpectTheBalanceCountsWithThePopup(100), 20);
    EXPECT_EQ(TextOf("CoinBarValue"), std::to_string(Wallet::Balance()));
    // 100 from before plus the smallest gift of 20.
    EXPECT_GE(Wallet::Balance(), 120);
}

// Two copies of the game on one save, both showing "CLAIM": the other claims first
// (its record written here through a second handle on the file). This copy's claim
// is refused by the stored record and pays nothing; the gift then waits.
TEST_F(DailyGiftTest, AClaimTheOtherCopyMadeMeanwhilePaysNothing) {
    struct Case {
        const char* record;  // what the other copy's claim left in "_timer"
        int date;
    };
    // The other copy may still be waiting for its time, with STANDBY and no date, or may have
    // finished its record. Either must refuse this copy's claim.
    for (const Case c : {Case{DailyReward::STANDBY, 0}, Case{"10:00:00", 20261225}}) {
        const app_test::ScratchFolder folder("claimed-gift");
        engine::SettingsStore::Install(engine::SqliteStore::Open(folder.File("save.db")));
        Service().Set("2026-12-25/10:00:00");
        OpenMenu();
        ASSERT_EQ(Label(), "CLAIM");
        {
            // The inner block closes the second handle before this copy taps.
            const auto other = engine::SqliteStore::Open(folder.File("save.db"));
            other->SetString(DailyReward::TIMER_KEY, c.record);
            if (c.date) other->SetInt(DailyReward::DATE_KEY, c.date);
            // The other copy's winnings. The balance must still be 35 at the end, neither raised
            // by a second gift nor overwritten from what this copy knew before.
            other->SetString("COIN_KEY", R"({"value":35})");
        }
        // The result is ignored because the button still looks claimable; the refusal shows in the
        // record and the balance checked below.
        Click("timerButton");
        EXPECT_TRUE(StepUntilNetwork([this] { return PopupIdle() && CountingDown(); })) << c.record;
        EXPECT_EQ(Wallet::Balance(), 35) << c.record;
        EXPECT_EQ(Wallet::Owed(), 0) << c.record;
        // In the STANDBY case this time comes from the service: the refused copy completes the
        // other's record at the next good answer.
        EXPECT_EQ(store().GetString(DailyReward::TIMER_KEY), "10:00:00") << c.record;
        EXPECT_EQ(store().GetInt(DailyReward::DATE_KEY), 20261225) << c.record;
    }
}

// A stored claim, the network's answer and the label expected once the check has ended.
struct CheckCase {
    const char* name;
    const char* claimedAt;
    int claimedOn;
    const char* network;
    const char* label;
};

void PrintTo(const CheckCase& c, std::ostream* out) {
    *out << c.name << ": claimed at " << c.claimedAt << ", the network says " << c.network;
}

class GiftCheckTest : public DailyGiftTest, public ::testing::WithParamInterface<CheckCase> {};

// The wait is two hours; only the network's answer decides.
TEST_P(GiftCheckTest, TheNetworkAnswerDecides) {
    const CheckCase& c = GetParam();
    Claimed(c.claimedAt, c.claimedOn);
    Service().Set(c.network);
    wallNow_ += 400 * 24 * 3600; // the device clock is far ahead: it must not matter
    today_ = 20280101;
    OpenAndSettle();
    EXPECT_EQ(Label(), c.label);
    EXPECT_EQ(Wallet::Balance(), 0);
}

// A claim at 10:00:00 opens at 12:00:00, so 11:59:59 leaves 0:00:01. One made at 23:30:00 would
// open at 01:30:00, so 23:59:00 leaves 1:31:00. A later network date opens the gift by itself:
// 00:10:00 the next day is only 40 minutes on and already reads CLAIM. A network date before the
// claim gives neither a countdown nor a gift.
INSTANTIATE_TEST_SUITE_P(
    Checks, GiftCheckTest,
    ::testing::Values(CheckCase{"OneSecondShort", "10:00:00", 20261225, "2026-12-25/11:59:59", "0:00:01"},
                      CheckCase{"WaitOver", "10:00:00", 20261225, "2026-12-25/12:00:00", "CLAIM"},
                      CheckCase{"LateClaimNextDay", "23:30:00", 20261225, "2026-12-26/00:10:00", "CLAIM"},
                      CheckCase{"LateClaimSameNight", "23:30:00", 20261225, "2026-12-25/23:59:00", "1:31:00"},
                      CheckCase{"NewMonth", "18:00:00", 20261130, "2026-12-01/00:00:01", "CLAIM"},
                      CheckCase{"NetworkDateEarlier", "10:00:00", 20261225, "2026-12-24/18:00:00", "---"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DailyGiftTest, AnUnfinishedClaimIsRecordedAtTheNextGoodAnswer) {
    store().SetString(DailyReward::TIMER_KEY, DailyReward::STANDBY);
    Service().Set("2026-12-25/09:15:00");
    OpenAndSettle();
    EXPECT_EQ(store().GetString(DailyReward::TIMER_KEY), "09:15:00");
    // The wait starts at the answer that dated the claim, so all two hours are left.
    EXPECT_EQ(Label(), "2:00:00");
}

// Halfway through the wait: the label shows the hour left and the ring round the
// button half of its turn; a minute later both have moved on.
TEST_F(DailyGiftTest, TheWaitShowsTheTimeLeftAndARingOfWhatIsLeft) {
    Claimed("10:00:00", 20261225);
    Service().Set("2026-12-25/11:00:00");
    DailyReward& gift = OpenAndSettle();
    EXPECT_EQ(Label(), "1:00:00");
    ASSERT_TRUE(gift._progress);
    // One hour of two is left, 3600 / 7200.
    EXPECT_NEAR(gift._progress->fillAmount, 0.5f, 0.001f);
    // No new answer is set, so the minute comes from game time counting on from the last one.
    game().StepSeconds(60.0f);
    EXPECT_EQ(Label(), "0:59:00");
    EXPECT_NEAR(gift._progress->fillAmount, 3540.0f / 7200.0f, 0.001f);
}

// Part seconds round up: 7199.2 still reads 2:00:00 and 0.3 reads 0:00:01, so zero is shown only
// when no time is left. Negative times are held at zero.
TEST(DailyGiftTimeLeftTest, ReadsAsHoursMinutesSecondsRoundedUp) {
    const std::pair<float, const char*> cases[] = {
        {7200.0f, "2:00:00"}, {7199.2f, "2:00:00"}, {3661.0f, "1:01:01"}, {305.0f, "0:05:05"},
        {0.3f, "0:00:01"},    {0.0f, "0:00:00"},    {-4.0f, "0:00:00"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(DailyReward::TimeLeftText(seconds), text) << seconds;
}

struct BadServiceCase {
    const char* name;
    const char* answer;  // null: nothing listens
};

void PrintTo(const BadServiceCase& c, std::ostream* out) { *out << c.name; }

class GiftOfflineTest : public DailyGiftTest, public ::testing::WithParamInterface<BadServiceCase> {};

TEST_P(GiftOfflineTest, NeverUnlocksNorPaysAndRetriesLater) {
    Claimed("10:00:00", 20261225);
    // A null answer stands for a service that cannot be reached, so the URL is pointed at a port
    // where nothing listens.
    if (GetParam().answer) Service().Set(GetParam().answer);
    else brawler::TimeManager::SetServiceUrl("http://127.0.0.1:1/");
    DailyReward& gift = OpenMenu();
    // A delay above zero marks a failed check with its retry already planned.
    EXPECT_TRUE(StepUntilNetwork([&gift] { return gift.RetryDelay() > 0.0f; }));
    EXPECT_EQ(Label(), "---");
    EXPECT_TRUE(Shown("offlineHint"));
    EXPECT_EQ(gift.RetryDelay(), DailyReward::FIRST_RETRY_SECONDS);
    game().StepSeconds(DailyReward::FIRST_RETRY_SECONDS + 0.1f);
    // The second failure doubles the delay, so waiting for more than the first value tells it
    // apart from the first failure.
    EXPECT_TRUE(StepUntilNetwork([&gift] { return gift.RetryDelay() > DailyReward::FIRST_RETRY_SECONDS; }));
    EXPECT_EQ(gift.RetryDelay(), 2 * DailyReward::FIRST_RETRY_SECONDS) << "the delay grows";
    EXPECT_FALSE(Click("timerButton"));
    EXPECT_EQ(Wallet::Balance(), 0);
    // The stored claim survives the failures, so a later good answer can still measure the wait
    // from 10:00:00.
    EXPECT_EQ(store().GetString(DailyReward::TIMER_KEY), "10:00:00");
}

INSTANTIATE_TEST_SUITE_P(Services, GiftOfflineTest,
                         ::testing::Values(BadServiceCase{"ClosedPort", nullptr},
                                           BadServiceCase{"Garbage", "hello, world"},
                                           BadServiceCase{"BadDate", "2026-13-45/10:00:00"},
                                           BadServiceCase{"Empty", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DailyGiftTest, EverySwitchToClaimSchedulesOneMoreReminderThreeHoursAhead) {
    OpenMenu();
    // Leaving and coming back makes the gift switch to CLAIM a second time. The first reminder
    // stays scheduled beside the new one, under its own id.
    Load("LuckyWheel");
    OpenMenu();
    const auto reminders = engine::NotificationClient::Scheduled();
    ASSERT_EQ(reminders.size(), 2u);
    EXPECT_NE(reminders[0].id, reminders[1].id);
    EXPECT_EQ(reminders[0].fireAt, kWallNow + DailyReward::REMINDER_SECONDS);
    EXPECT_EQ(reminders[0].title, "Your gift is ready to be opened");
    EXPECT_EQ(reminders[0].body, "Tap to claim awesome gift");
}

TEST_F(DailyGiftTest, ThePopupIgnoresASecondRewardAndACloseWhileCounting) {
    OpenMenu();
    RewardUIController& popup = Popup();
    ASSERT_TRUE(popup.Reward(20));
    // The refused 30 must not be added to the debt, which stays at 20 below.
    EXPECT_FALSE(popup.Reward(30));
    popup.Close();
    EXPECT_TRUE(popup.gameObject().activeSelf());
    EXPECT_EQ(Wallet::Owed(), 20);
    // The pop-up closes itself when its count ends, and by then the owed coins have become
    // balance.
    EXPECT_TRUE(game().StepUntil([&popup] { return !popup.gameObject().activeSelf(); }, 8.0f));
    EXPECT_EQ(Wallet::Balance(), 20);
    EXPECT_EQ(Wallet::Owed(), 0);
}

TEST_F(DailyGiftTest, LeavingWhileThePopupCountsPaysTheGiftOnce) {
    Service();
    OpenMenu();
    ASSERT_TRUE(Click("timerButton"));
    game().StepSeconds(1.0f);
    // Makes sure the scene is left in mid-count, while the gift is wholly owed and the balance is
    // still 0.
    ASSERT_TRUE(Popup().IsRewarding());
    const auto owed = Wallet::Owed();
    EXPECT_GE(owed, 20);
    EXPECT_EQ(Wallet::Balance(), 0);
    // Unloading the menu settles the debt at once, without the rest of the count.
    Load("LuckyWheel");
    EXPECT_EQ(Wallet::Balance(), owed);
    EXPECT_EQ(Wallet::Owed(), 0);
    Load("MainMenu");
    // Time enough for a leftover count to show itself; the balance must not grow again.
    game().StepSeconds(5.0f);
    EXPECT_EQ(Wallet::Balance(), owed);
}

TEST_F(DailyGiftTest, AClaimWhileThePopupIsBusyIsRefused) {
    OpenMenu();
    // Occupies the pop-up directly, without a claim, so the tap below finds it busy.
    ASSERT_TRUE(Popup().Reward(15));
    Click("timerButton");
    // The refusal has to come before anything is recorded, or the player would start a wait
    // without having had a gift.
    EXPECT_EQ(store().GetString(DailyReward::TIMER_KEY), "") << "the gift stays unclaimed";
    EXPECT_EQ(Label(), "CLAIM");
}

} // namespace
} // namespace rewards_test
