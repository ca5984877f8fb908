/*
 * Tests which answers of the time service are believed, first as a rule over plain times, then
 * through the daily gift in a running menu. The rule weighs an answer against the last believed
 * one, if there is one, and the machine's clock, and gives back a reason when it refuses. In the
 * menu a believed answer dates the claim and is stored as the reference for later answers. A
 * refused answer leaves the claim on STANDBY until a retry brings a better one.
 */
#include <gtest/gtest.h>

#include "game/menu/DailyReward.h"
#include "game/menu/PlausibleTime.h"
#include "menu/RewardsFixture.h"
#include "support/TestNames.h"

namespace rewards_test {
namespace {

using brawler::DailyReward;
using brawler::NetworkTime;
using brawler::PlausibleTime;
using brawler::TimeManager;

// Takes well-formed times only, because the parse result is dereferenced at once.
std::int64_t At(const char* text) { return NetworkTime::Parse(text)->EpochSeconds(); }

// One answer and what it is judged against, written in the format the service answers in.
struct BeliefCase {
    const char* name;
    const char* answer;
    const char* latest;   // null: nothing believed before
    const char* machine;
    bool believed;
};

void PrintTo(const BeliefCase& c, std::ostream* out) { *out << c.name << ": " << c.answer; }

class PlausibleTimeTest : public ::testing::TestWithParam<BeliefCase> {};

TEST_P(PlausibleTimeTest, BelievesOnlyATimeNearWhatIsKnown) {
    const BeliefCase& c = GetParam();
    const auto latest = c.latest ? std::optional<std::int64_t>(At(c.latest)) : std::nullopt;
    // An empty result means the answer is believed; otherwise it holds the reason, which the
    // failure message prints.
    const auto refusal = PlausibleTime::Refusal(*NetworkTime::Parse(c.answer), latest, At(c.machine));
    EXPECT_EQ(!refusal, c.believed) << refusal.value_or("believed");
}

// The edges are exact to the second. From a machine clock of 01-03 10:00:00, two days ahead is
// 01-05 10:00:00, still believed, and one second more is refused. Against a last answer of 01-03
// 10:00:00, 01-02 10:00:00 passes and 09:59:59 does not. A machine clock in 2001 is no yardstick,
// so a 2027 answer passes, but 2019 and 2100 are refused even then.
INSTANTIATE_TEST_SUITE_P(
    Answers, PlausibleTimeTest,
    ::testing::Values(
        BeliefCase{"FreshInstallNow", "2027-01-03/09:00:00", nullptr, "2027-01-03/10:00:00", true},
        BeliefCase{"FreshInstallFarFuture", "2099-01-01/00:00:00", nullptr, "2027-01-03/10:00:00", false},
        BeliefCase{"TwoDaysAheadOfTheMachine", "2027-01-05/10:00:00", nullptr, "2027-01-03/10:00:00", true},
        BeliefCase{"JustMoreThanTwoDaysAhead", "2027-01-05/10:00:01", nullptr, "2027-01-03/10:00:00", false},
        BeliefCase{"MachineClockBehindTheService", "2027-01-03/10:00:00", nullptr, "2026-06-01/10:00:00", false},
        BeliefCase{"MachineClockUnbelievable", "2027-01-03/10:00:00", nullptr, "2001-01-01/00:00:00", true},
        BeliefCase{"BeforeThePlayableYears", "2019-12-31/23:59:59", nullptr, "2001-01-01/00:00:00", false},
        BeliefCase{"AfterThePlayableYears", "2100-01-01/00:00:00", nullptr, "2001-01-01/00:00:00", false},
        BeliefCase{"AMonthAfterTheLastAnswer", "2027-02-03/10:00:00", "2027-01-03/10:00:00", "2027-02-03/10:00:00",
                   true},
        BeliefCase{"ADayBeforeTheLastAnswer", "2027-01-02/10:00:00", "2027-01-03/10:00:00", "2027-01-03/10:00:00",
                   true},
        BeliefCase{"MoreThanADayBefore", "2027-01-02/09:59:59", "2027-01-03/10:00:00", "2027-01-03/10:00:00",
                   false}),
    testing_support::CaseName<BeliefCase>);

// The daily gift with a time service that lies: the machine's clock says 2027-01-03.
class LyingServiceTest : public RewardsFixture {
protected:
    void SetUp() override {
        RewardsFixture::SetUp();
        // Set before the menu loads, so that the first answer is already judged against this
        // clock.
        wallNow_ = At("2027-01-03/10:00:00");
    }
    // Opens the menu, claims the gift and waits for the claim's record to be settled.
    void OpenAndClaim() {
        Load("MainMenu");
        // A failed ASSERT leaves only this helper; the calling test carries on with its own
        // checks.
        ASSERT_TRUE(Click("timerButton"));
        ASSERT_TRUE(WaitAnswers(2));
    }
};

TEST_F(LyingServiceTest, OneFarFutureAnswerIsNotBelievedAndDoesNotLockTheGift) {
    Service().Set("2099-01-01/10:00:00");
    OpenAndClaim();
    EXPECT_FALSE(TimeManager::sharedInstance->LastOk());
    // The claim itself stands: STANDBY marks it as made but not yet dated, and the date still
    // reads 0.
    EXPECT_EQ(store().GetString(DailyReward::TIMER_KEY), DailyReward::STANDBY) << "nothing recorded from the lie";
    EXPECT_EQ(store().GetInt(DailyReward::DATE_KEY, 0), 0);
    EXPECT_EQ(store().GetString(TimeManager::LAST_ANSWER_KEY, ""), "");
    EXPECT_GT(log().CountPrefix("Time service " + Service().Url() + " answered a time not believed"), 0);

    // An hour behind the machine's clock, which is near enough to be believed.
    Service().Set("2027-01-03/09:00:00");
    DailyReward* gift = world().FindObjectOfType<DailyReward>();
    ASSERT_NE(gift, nullptr);
    // The extra 0.1 seconds carries the game just past the retry delay, so the second request goes
    // out.
    game().StepSeconds(DailyReward::FIRST_RETRY_SECONDS + 0.1f);
    EXPECT_TRUE(StepUntilNetwork([gift] { return !gift->Checking(); }));
    EXPECT_EQ(store().GetString(DailyReward::TIMER_KEY), "09:00:00");
    // Dates are stored as one number, year, month, day: 2027-01-03 becomes 20270103.
    EXPECT_EQ(store().GetInt(DailyReward::DATE_KEY), 20270103);
    EXPECT_EQ(store().GetString(TimeManager::LAST_ANSWER_KEY), "2027-01-03/09:00:00");
}

TEST_F(LyingServiceTest, AnAnswerBackBeforeTheLastBelievedOneIsNotBelieved) {
    // The last run believed the 3rd; a service now claiming the 1st would reopen the gift.
    store().SetString(TimeManager::LAST_ANSWER_KEY, "2027-01-03/08:00:00");
    // Two days before the stored answer, where one day back is the most that is accepted.
    Service().Set("2027-01-01/08:00:00");
    OpenAndClaim();
    EXPECT_FALSE(TimeManager::sharedInstance->LastOk());
    EXPECT_EQ(store().GetString(DailyReward::TIMER_KEY), DailyReward::STANDBY);
    // The reference must not move to the refused time, or repeated answers could walk it back step
    // by step.
    EXPECT_EQ(store().GetString(TimeManager::LAST_ANSWER_KEY), "2027-01-03/08:00:00");
}

} // namespace
} // namespace rewards_test
