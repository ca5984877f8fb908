/*
 * Checks when the no-ads pass starts and ends, and which ads it holds back. The timing cases hand
 * network times straight to the pass, which keeps its end in the store; the others load the main
 * menu and read the ad lines in the log.
 */
#include "game/services/AdsController.h"
#include "game/services/NetworkTime.h"
#include "game/services/NoAdsPass.h"
#include "menu/RewardsFixture.h"

namespace rewards_test {
namespace {

using brawler::NetworkTime;
using brawler::NoAdsPass;

class NoAdsPassTest : public RewardsFixture {
protected:
    // The parsed value is dereferenced unchecked, so the text must be well formed.
    static NetworkTime At(const char* text) { return *NetworkTime::Parse(text); }
};

TEST_F(NoAdsPassTest, RunsThreeDaysOfNetworkTimeFromTheFirstAnswer) {
    NoAdsPass::Grant(std::nullopt); // no network time known yet
    EXPECT_TRUE(NoAdsPass::Active());
    // The first answer fixes the end three days on, stored as digits from year to second. The end
    // itself is outside the pass: 09:59:59 still runs, 10:00:00 does not.
    NoAdsPass::OnNetworkTime(At("2026-12-30/10:00:00"));
    EXPECT_EQ(store().GetString(NoAdsPass::KEY), "20270102100000");
    NoAdsPass::OnNetworkTime(At("2027-01-02/09:59:59"));
    EXPECT_TRUE(NoAdsPass::Active());
    NoAdsPass::OnNetworkTime(At("2027-01-02/10:00:00"));
    EXPECT_FALSE(NoAdsPass::Active());
}

TEST_F(NoAdsPassTest, GrantedWhileANetworkTimeIsKnownItRunsFromThatTime) {
    NoAdsPass::Grant(At("2026-12-30/10:00:00"));
    EXPECT_EQ(store().GetString(NoAdsPass::KEY), "20270102100000");
}

TEST_F(NoAdsPassTest, ADamagedEndIsDroppedAtTheNextAnswer) {
    // Text that is no date must not become a pass without an end.
    store().SetString(NoAdsPass::KEY, "soon");
    NoAdsPass::OnNetworkTime(At("2026-12-30/10:00:00"));
    EXPECT_FALSE(NoAdsPass::Active());
}

TEST_F(NoAdsPassTest, WhileItRunsTheMenuShowsNoBannerAndNoInterstitialShows) {
    NoAdsPass::Grant(std::nullopt);
    Load("MainMenu");
    game().StepSeconds(2.0f);
    EXPECT_EQ(log().Count("Banner ad loaded"), 0);
    world().FindObjectOfType<brawler::AdsController>()->ShowInsterstital();
    game().StepSeconds(1.0f);
    EXPECT_EQ(log().Count("Insterstital Appeared"), 0);
    EXPECT_FALSE(engine::AdsService::AnyAdShowing());
}

TEST_F(NoAdsPassTest, WithoutItTheBannerShows) {
    Load("MainMenu");
    game().StepSeconds(2.0f);
    EXPECT_EQ(log().Count("Banner ad loaded"), 1);
}

} // namespace
} // namespace rewards_test
