/*
 * Opens the wheel scene, spins by its button, and checks what a spin does to the daily flag, the
 * wallet, the log and the sounds. A spin picks its sector as it starts, so the picked prize can be
 * read through currentIndex both while the wheel turns and once the prize dialog is up. Coins pass
 * through an owed amount before they reach the balance, and the cases that leave the scene early
 * rely on that. Some cases call the random pick directly on a seeded generator. The last tests
 * take the day check on its own, where asking also stamps the day.
 */
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "app/ScratchFolder.h"
#include "engine/core/Random.h"
#include "engine/store/SqliteStore.h"
#include "game/core/GameInfo.h"
#include "game/menu/SpinController.h"
#include "game/menu/SpinGiftDialog.h"
#include "game/menu/SpinItem.h"
#include "game/ui/WheelSprites.h"
#include "menu/RewardsFixture.h"

namespace rewards_test {
namespace {

using brawler::GameInfo;
using brawler::SpinController;
using brawler::SpinItem;
using brawler::SpinItemType;
using brawler::Wallet;

class LuckyWheelTest : public RewardsFixture {
protected:
    SpinController& Open() {
        Load("LuckyWheel");
        SpinController* wheel = world().FindObjectOfType<SpinController>();
        EXPECT_NE(wheel, nullptr);
        return *wheel;
    }
    // Spins with the button and waits for the prize dialog; the prize picked.
    SpinItemType SpinToDialog(SpinController& wheel) {
        // The click only starts the turn; the dialog appears frames later, so the game is stepped
        // until its button can be found, within a bound. Find is static in the fixture, so the
        // lambda needs no capture.
        EXPECT_TRUE(Click("spinButton"));
        EXPECT_TRUE(game().StepUntil([] { return Find("SpinGiftDialog/okButton") != nullptr; }, 8.0f));
        return wheel.wheelItems[std::size_t(wheel.currentIndex)]->Type;
    }
};

TEST_F(LuckyWheelTest, AFreshInstallsFirstSpinPaysThePrizeShownAndIsSpent) {
    SpinController& wheel = Open();
    EXPECT_TRUE(SpinController::CanSpin());
    const SpinItemType prize = SpinToDialog(wheel);
    EXPECT_FALSE(SpinController::CanSpin()) << "spent as the spin starts";
    EXPECT_EQ(TextOf("descriptionText"), brawler::SpinItemText(prize));
    // Read with the dialog already up, so the difference below is exactly what the OK button pays.
    // A prize without coins must leave it at 0.
    const auto before = Wallet::Balance();
    ASSERT_TRUE(Click("SpinGiftDialog/okButton"));
    EXPECT_EQ(Wallet::Balance() - before, brawler::SpinItemCoins(prize));
    EXPECT_EQ(Wallet::Owed(), 0);
    EXPECT_FALSE(Shown("SpinGiftOverlay"));
}

// The prize dialog says a coin prize once, in its text: its picture is the pile
// without the sector's digits. The other prizes keep the sector's picture.
TEST_F(LuckyWheelTest, ThePrizeDialogSaysTheAmountOnce) {
    SpinController& wheel = Open();
    auto* dialog = world().FindObjectOfType<brawler::SpinGiftDialog>(true);
    ASSERT_NE(dialog, nullptr);
    for (const auto& item : wheel.wheelItems) {
        // The dialog is fed each sector directly, which covers every prize without depending on
        // what a spin would pick.
        dialog->Show(*item);
        const int coins = brawler::SpinItemCoins(item->Type);
        const std::string expected =
            coins > 0 ? brawler::WheelSprites::PileSprite(coins) : item->spinIcon->sprite;
        EXPECT_EQ(dialog->iconImage->sprite, expected) << brawler::SpinItemText(item->Type);
        EXPECT_EQ(dialog->descriptionText->text, brawler::SpinItemText(item->Type));
        dialog->Hide();
    }
}

TEST_F(LuckyWheelTest, TheWheelStopsWithThePickedSectorUnderThePointer) {
    SpinController& wheel = Open();
    SpinToDialog(wheel);
    const SpinItem& picked = *wheel.wheelItems[std::size_t(wheel.currentIndex)];
    // std::fmod keeps the sign of its first argument, so ten whole turns are added to bring a
    // negative rotation above zero. A rotation of -725 becomes 2875, and then 355.
    const float angle = std::fmod(picked.transform().WorldRotation() + 3600.0f, 360.0f);
    // Measures the distance to upright the short way round: 355 counts as 5 degrees off, and
    // 359.98 as 0.02, which passes.
    EXPECT_NEAR(std::min(angle, 360.0f - angle), 0.0f, 0.05f);
}

TEST_F(LuckyWheelTest, TheWheelHasItsOwnMusicAndTheSpinItsSounds) {
    SpinController& wheel = Open();
    game().Step();
    EXPECT_EQ(game().audio().Music(), "music_spin");
    SpinToDialog(wheel);
    int clicks = 0, ends = 0;
    for (const auto& play : game().audio().History()) {
        // A comparison adds 0 or 1. Either ending clip is counted, as the prize of this spin is
        // not fixed.
        clicks += play.clip == "spin_tach";
        ends += play.clip == "win_spin" || play.clip == "lucky_again";
    }
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ends, 1);
}

TEST_F(LuckyWheelTest, ASecondOpeningTheSameDayGivesNothing) {
    SpinController& first = Open();
    SpinToDialog(first);
    Click("okButton");
    const auto balance = Wallet::Balance();
    // The date has not moved since the first opening, so this one must not grant another spin.
    SpinController& again = Open();
    EXPECT_FALSE(SpinController::CanSpin());
    EXPECT_TRUE(Click("spinButton")); // the button answers, the wheel does not turn
    game().StepSeconds(6.0f);
    EXPECT_FALSE(again.IsRotating);
    // A finished turn would leave IsRotating false too, so the log line a spin writes as it starts
    // is counted as well: the one entry is from the first opening.
    EXPECT_EQ(log().Count("SPPPPPPPPPPPPPPP"), 1);
    EXPECT_EQ(Wallet::Balance(), balance);
}

TEST_F(LuckyWheelTest, ACarriedOverSpinIsNotDoubled) {
    Open(); // a spin is granted today and not used
    Load("MainMenu");
    // Three days on, opening the wheel grants a spin again. The flag only says yes or no, so the
    // unused spin and the new one together are worth a single turn.
    today_ = 20261228;
    SpinController& wheel = Open();
    EXPECT_TRUE(SpinController::CanSpin());
    SpinToDialog(wheel);
    Click("okButton");
    EXPECT_FALSE(SpinController::CanSpin());
    Click("spinButton");
    game().StepSeconds(6.0f);
    EXPECT_EQ(log().Count("SPPPPPPPPPPPPPPP"), 1);
}

TEST_F(LuckyWheelTest, ASecondTapWhileTheWheelTurnsStartsNothing) {
    SpinController& wheel = Open();
    Click("spinButton");
    EXPECT_TRUE(wheel.IsRotating);
    // Both entry points are called directly, past the button, so each of them has to refuse while
    // the wheel turns.
    wheel.Spin();
    wheel.OnSpinClick();
    EXPECT_EQ(log().Count("SPPPPPPPPPPPPPPP"), 1);
}

TEST_F(LuckyWheelTest, LeavingWithThePrizeDialogOpenStillPaysThePrizeOnce) {
    SpinController& wheel = Open();
    const SpinItemType prize = SpinToDialog(wheel);
    const auto before = Wallet::Balance();
    // OK is never pressed here: leaving the scene has to settle the prize, and the exact
    // difference shows it is paid once.
    Load("MainMenu");
    EXPECT_EQ(Wallet::Balance() - before, brawler::SpinItemCoins(prize));
    EXPECT_EQ(Wallet::Owed(), 0);
}

TEST_F(LuckyWheelTest, LeavingWhileTheWheelTurnsKeepsThePrizeOwedUntilPaid) {
    SpinController& wheel = Open();
    Click("spinButton");
    // The index is final although the wheel is still turning, since the sector is picked before
    // the motion starts.
    const SpinItemType prize = wheel.wheelItems[std::size_t(wheel.currentIndex)]->Type;
    EXPECT_EQ(Wallet::Owed(), brawler::SpinItemCoins(prize)) << "owed from the moment it is picked";
    Load("MainMenu");
    EXPECT_EQ(Wallet::Owed(), 0);
    // Compared with the whole balance, as this test starts with an empty wallet.
    EXPECT_EQ(Wallet::Balance(), brawler::SpinItemCoins(prize));
    EXPECT_FALSE(SpinController::CanSpin());
}

// Two copies of the game on one save, both with the wheel open: the one that spins
// second finds the spin spent in the store and neither turns nor owes a prize.
TEST_F(LuckyWheelTest, ASpinTheOtherCopySpentMeanwhileTurnsNothingAndOwesNothing) {
    const app_test::ScratchFolder folder("spent-spin");
    // A store on a file lets a second connection reach the same save. It goes in before the wheel
    // opens, so that the day's spin is granted in this store.
    engine::SettingsStore::Install(engine::SqliteStore::Open(folder.File("save.db")));
    SpinController& wheel = Open();
    ASSERT_TRUE(SpinController::CanSpin());
    // Writes the spent flag through a second connection, behind the open wheel, which has just
    // reported that it can spin.
    engine::SqliteStore::Open(folder.File("save.db"))->SetString("CanSpin", R"({"value":false})");
    EXPECT_TRUE(Click("spinButton"));
    game().StepSeconds(6.0f);
    EXPECT_FALSE(wheel.IsRotating);
    EXPECT_FALSE(Shown("SpinGiftDialog/okButton"));
    EXPECT_EQ(Wallet::Owed(), 0);
    EXPECT_EQ(Wallet::Balance(), 0);
}

// Draws from the game's generator; the pick must use exactly ten of them.
TEST_F(LuckyWheelTest, AllNoAdsSectorsStopAfterTenDraws) {
    SpinController& wheel = Open();
    // With the avoided prize on every sector no draw is good enough, so the pick runs to its
    // limit.
    for (auto& item : wheel.wheelItems) item->Type = SpinItemType::NoAds3Day;
    engine::Random::Seed(99);
    const int index = wheel.GetRandomItemIndex();
    // This is the eleventh number of the seeded sequence if the pick took ten. The replay below
    // makes the ten draws by hand and compares both the tenth and the one after it, so a pick
    // using nine or eleven would be caught.
    const int after = engine::Random::Range(0, 1000000);
    engine::Random::Seed(99);
    int tenth = -1;
    for (int i = 0; i < 10; ++i) tenth = engine::Random::Range(0, int(wheel.wheelItems.size()));
    EXPECT_EQ(index, tenth);
    EXPECT_EQ(after, engine::Random::Range(0, 1000000));
}

// Every sector is in the first draw's reach, the last one too: over many seeded
// spins of a wheel without the avoided prize, each sector comes up.
TEST_F(LuckyWheelTest, EverySectorCanComeUpOnTheFirstDraw) {
    SpinController& wheel = Open();
    for (auto& item : wheel.wheelItems) item->Type = SpinItemType::Coin50;
    std::vector<int> hits(wheel.wheelItems.size(), 0);
    engine::Random::Seed(7);
    // Fifty draws per sector on average, 400 for a wheel of eight. The chance of missing a given
    // sector is then about e to the power -50, and the fixed seed makes each run repeat the same
    // draws.
    for (int spin = 0; spin < 50 * int(hits.size()); ++spin) {
        const int index = wheel.GetRandomItemIndex();
        // These must stop the test, because the index is used on hits right after.
        ASSERT_GE(index, 0);
        ASSERT_LT(index, int(hits.size()));
        ++hits[std::size_t(index)];
    }
    for (std::size_t sector = 0; sector < hits.size(); ++sector) EXPECT_GT(hits[sector], 0) << "sector " << sector;
}

TEST_F(LuckyWheelTest, TheNoAdsPrizeIsGrantedForReal) {
    SpinController& wheel = Open();
    // The same type on every sector makes the prize certain, whichever one is picked.
    for (auto& item : wheel.wheelItems) item->Type = SpinItemType::NoAds3Day;
    SpinToDialog(wheel);
    Click("okButton");
    EXPECT_TRUE(store().HasKey("NoAdsUntil"));
    EXPECT_EQ(Wallet::Balance(), 0);
}

// Two dates written as year, month and day in one number, and whether the second must count as a
// new day after the first.
struct DayCase {
    int first;
    int second;
    bool newDay;
};

// GoogleTest finds this by the argument's namespace and prints the dates in a failure instead of
// raw bytes.
void PrintTo(const DayCase& c, std::ostream* out) { *out << c.first << " then " << c.second; }

class DayCheckerTest : public RewardsFixture, public ::testing::WithParamInterface<DayCase> {};

TEST_P(DayCheckerTest, AnyTwoDifferentDatesAreDifferentDays) {
    // Each call both answers and stores today's date. The first call compares with an empty stamp,
    // the second with the first date, and the third with the date the second has just stored.
    today_ = GetParam().first;
    EXPECT_TRUE(brawler::DayChecker::ApplicationStartAtNewDay()) << "a fresh stamp is 0";
    today_ = GetParam().second;
    EXPECT_EQ(brawler::DayChecker::ApplicationStartAtNewDay(), GetParam().newDay);
    EXPECT_FALSE(brawler::DayChecker::ApplicationStartAtNewDay()) << "the stamp moved to today";
}

// The pairs cover the same day, the next day, and the turn of a month and a year. A clock set back
// also counts as a new day, and so does the same month and day a year later, so the test is for
// difference and not for a later date.
INSTANTIATE_TEST_SUITE_P(Dates, DayCheckerTest,
                         ::testing::Values(DayCase{20261225, 20261225, false}, DayCase{20261225, 20261226, true},
                                           DayCase{20260131, 20260201, true}, DayCase{20261231, 20270101, true},
                                           DayCase{20270101, 20261231, true}, DayCase{20260301, 20270301, true}),
                         [](const ::testing::TestParamInfo<DayCase>& info) {
                             // Gives names such as From20261225To20261226. Names within a suite
                             // must be unique, so no pair of dates may be listed twice.
                             const DayCase& c = info.param;
                             return "From" + std::to_string(c.first) + "To" + std::to_string(c.second);
                         });

TEST(DayCheckerClock, TheLocalDateReadsAsYearMonthDay) {
    // Runs without the fixture and its set date, so only ranges can be checked. 20261225 splits
    // into 2026, 12 and 25.
    const int today = brawler::DayChecker::NowDayToInt();
    EXPECT_GE(today / 10000, 2000);
    EXPECT_GE(today / 100 % 100, 1);
    EXPECT_LE(today / 100 % 100, 12);
    EXPECT_GE(today % 100, 1);
    EXPECT_LE(today % 100, 31);
}

} // namespace
} // namespace rewards_test
