/*
 * Follows the free video offer from the menu button through the advertisement to the wallet.
 * Starting a video takes one from a stored counter of ten, and the coins are credited when the
 * video ends, not when the pop-up later shows them. The tests choose how the advertisement turns
 * out and check counter and balance separately, because a skipped video costs a turn without
 * paying. The button has to be ready before a video can be started.
 */
#include "engine/services/AdsService.h"
#include "game/menu/DailyEvent.h"
#include "game/services/DataManager.h"
#include "menu/RewardsFixture.h"

namespace rewards_test {
namespace {

using brawler::DailyEvent;
using brawler::DataManager;
using brawler::Wallet;

class FreeVideoTest : public RewardsFixture {
protected:
    DailyEvent& OpenMenu() {
        Load("MainMenu");
        DailyEvent* offer = world().FindObjectOfType<DailyEvent>();
        EXPECT_NE(offer, nullptr);
        return *offer;
    }
    // Gives -1 while there is no DataManager, a value that no expected count can match.
    int FreeAds() { return DataManager::Instance ? DataManager::Instance->FreeAdNumber() : -1; }
    bool VideoReady() {
        // Both the object and its button may be absent early on, so each is checked while
        // stepping, for up to five seconds.
        return game().StepUntil([] {
            auto* o = engine::EventSystem::FindByName("VideoAds");
            auto* b = o ? o->Get<engine::Button>() : nullptr;
            return b && b->interactable;
        }, 5.0f);
    }
    // True at once when no advertisement is showing, so it means something only after one has been
    // started.
    bool AdClosed() { return game().StepUntil([] { return !engine::AdsService::AnyAdShowing(); }, 8.0f); }
};

TEST_F(FreeVideoTest, TheFirstFreeVideoLeavesNineAndPaysTheNumberShown) {
    OpenMenu();
    ASSERT_TRUE(VideoReady());
    game().Step();
    EXPECT_EQ(TextOf("CountNumAds"), "10");
    EXPECT_EQ(TextOf("videoStateLabel"), "ACTIVE");
    ASSERT_TRUE(Click("VideoAds"));
    // The number is drawn for the offer, so the shown text is kept as the amount that must be
    // paid.
    const int shown = std::stoi(TextOf("CoinsText"));
    EXPECT_GE(shown, 5);
    EXPECT_LE(shown, 20);
    game().StepSeconds(0.5f);
    ASSERT_TRUE(Click("adscriptload/watchButton"));
    // The turn is spent when the video starts, before any coins arrive, both in memory and in the
    // store.
    EXPECT_EQ(FreeAds(), 9);
    EXPECT_EQ(store().GetInt(DataManager::KEY), 9);
    ASSERT_TRUE(AdClosed());
    EXPECT_EQ(Wallet::Balance(), shown) << "credited when the video ends";
    // Lets the pop-up run its count, which must not credit the coins a second time.
    game().StepSeconds(6.0f);
    EXPECT_EQ(Wallet::Balance(), shown) << "the pop-up only shows it";
    EXPECT_EQ(TextOf("CountNumAds"), "9");
}

// The video's coins are in the balance when it ends; the label still shows the old
// balance until the pop-up counts them, and counts along with it.
TEST_F(FreeVideoTest, TheBalanceLabelCountsWithTheRewardNotAheadOfIt) {
    OpenMenu();
    ASSERT_TRUE(VideoReady());
    ASSERT_TRUE(Click("VideoAds"));
    const int shown = std::stoi(TextOf("CoinsText"));
    game().StepSeconds(0.5f);
    ASSERT_TRUE(Click("adscriptload/watchButton"));
    ASSERT_TRUE(AdClosed());
    ASSERT_EQ(Wallet::Balance(), shown);
    EXPECT_EQ(TextOf("CoinBarValue"), "0");
    EXPECT_GT(ExpectTheBalanceCountsWithThePopup(0), shown);
    EXPECT_EQ(TextOf("CoinBarValue"), std::to_string(shown));
}

TEST_F(FreeVideoTest, ASkippedVideoIsSpentAndPaysNothing) {
    // Chosen before the menu opens, so the offer meets this outcome from the start.
    engine::AdsService::SetOutcome(engine::AdsOutcome::Skip);
    DailyEvent& offer = OpenMenu();
    ASSERT_TRUE(VideoReady());
    offer.FreeCoinWatchAdsBefore();
    offer.FreeCoinWatchAds();
    ASSERT_TRUE(AdClosed());
    // Ten less one: skipping gives up the coins but not the cost of the turn.
    EXPECT_EQ(FreeAds(), 9);
    EXPECT_EQ(Wallet::Balance(), 0);
}

TEST_F(FreeVideoTest, NoVideoIsCountedDownWhenNoAdvertisementIsLoaded) {
    engine::AdsService::SetOutcome(engine::AdsOutcome::Fail);
    DailyEvent& offer = OpenMenu();
    // Steps a fixed time instead of waiting for the button, as no advertisement is going to load.
    game().StepSeconds(2.0f);
    offer.FreeCoinWatchAdsBefore();
    offer.FreeCoinWatchAds();
    EXPECT_EQ(FreeAds(), 10);
    // No showing is left marked as a free one, and the counter above has kept its ten.
    EXPECT_EQ(DailyEvent::isFreeAd, 0);
}

TEST_F(FreeVideoTest, AShowingReportedTwiceIsPaidOnce) {
    DailyEvent& offer = OpenMenu();
    ASSERT_TRUE(VideoReady());
    // Replaces the drawn number with a known one; the payout reads it from this key.
    store().SetInt(DailyEvent::RANDOM_COINS_KEY, 12);
    offer.FreeCoinWatchAds();
    ASSERT_TRUE(AdClosed());
    EXPECT_EQ(Wallet::Balance(), 12);
    // Repeats the report by hand after the video has already paid; a second payout would make 24.
    offer.FreeAdsCallBack();
    EXPECT_EQ(Wallet::Balance(), 12);
}

TEST_F(FreeVideoTest, TheCounterRefillsFromZeroToTen) {
    // Stored before the menu opens, so that the offer starts with no videos left.
    store().SetInt(DataManager::KEY, 0);
    OpenMenu();
    ASSERT_TRUE(VideoReady());
    game().Step();
    EXPECT_EQ(FreeAds(), 10);
    game().Step();
    EXPECT_EQ(TextOf("CountNumAds"), "10");
}

TEST_F(FreeVideoTest, TheCountSurvivesSceneLoads) {
    DailyEvent& offer = OpenMenu();
    ASSERT_TRUE(VideoReady());
    offer.FreeCoinWatchAds();
    ASSERT_TRUE(AdClosed());
    Load("LuckyWheel");
    // Read in another scene, this also shows that the DataManager outlives the menu. Opening the
    // menu again must not refill a counter that has not reached zero.
    EXPECT_EQ(FreeAds(), 9);
    OpenMenu();
    EXPECT_EQ(FreeAds(), 9);
}

} // namespace
} // namespace rewards_test
