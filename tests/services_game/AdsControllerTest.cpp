#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/GameInfo.h"
#include "game/services/AdsController.h"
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
    void SetUp() override {
        AdsFixture::SetUp();
        brawler::WinDialog::isX2Coins = 0;
        brawler::LoseDialog::isX2Coins = 0;
    }
    void TearDown() override {
        brawler::WinDialog::isX2Coins = 0;
        brawler::LoseDialog::isX2Coins = 0;
        AdsFixture::TearDown();
    }

    // The scene's advertisement front, after its clients started and loaded.
    brawler::AdsController& Front(AdsOutcome outcome, bool settle = true) {
        engine::AdsService::SetOutcome(outcome);
        auto& ads = world().Create("AdsController").Add<brawler::AdsController>();
        world().FlushAwake();
        if (settle) Seconds(1.5f);
        return ads;
    }
    brawler::WinDialog& Win(int coin) {
        auto& dialog = world().Create("WinDialog").Add<brawler::WinDialog>();
        world().FlushAwake();
        dialog.coin = coin;
        return dialog;
    }
    brawler::LoseDialog& Lose(int coin) {
        auto& dialog = world().Create("LoseDialog").Add<brawler::LoseDialog>();
        world().FlushAwake();
        dialog.coin = coin;
        return dialog;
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
    EXPECT_EQ(log().Count("Insterstital loaded"), 1);
    EXPECT_EQ(log().Count("RewardedAds loaded"), 1);
    EXPECT_TRUE(engine::AdsService::GetClient()->IsInitialized());
    // A second front (the next scene's) finds the clients up and loads at once.
    Front(AdsOutcome::Finish);
    EXPECT_EQ(log().Count("Insterstital loaded"), 2);
    EXPECT_EQ(log().Count("RewardedAds loaded"), 2);
}

TEST_F(DressingAdsController, RewardButtonsAreInteractableExactlyWhileAnAdvertisementIsReady) {
    engine::Button& first = MakeButton("x2CoinButton");
    engine::Button& second = MakeButton("moreCoinButton");
    brawler::AdsController& ads = Front(AdsOutcome::Finish, false);
    ads.m_RewardedAds = first;
    ads.m_RewardedAds1 = second;
    Frame();
    EXPECT_FALSE(first.interactable);
    EXPECT_FALSE(second.interactable);
    Seconds(1.5f);
    EXPECT_TRUE(first.interactable);
    EXPECT_TRUE(second.interactable);
    ads.ShowRewardedAds();
    Frame();
    EXPECT_FALSE(first.interactable); // used up, and no new one is loaded for doubling
    Seconds(5.0f);
    EXPECT_FALSE(second.interactable);
}

TEST_F(DressingAdsController, FinishedRewardPaysTheWinDialogOnce) {
    brawler::AdsController& ads = Front(AdsOutcome::Finish);
    brawler::WinDialog& win = Win(30);
    const int before = Coins();
    brawler::WinDialog::isX2Coins = 1;
    ads.ShowRewardedAds();
    Seconds(2.0f);
    EXPECT_EQ(Coins(), before); // nothing before the end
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

struct NoPayCase {
    AdsOutcome outcome;
    const char* resultLine;
};

void PrintTo(const NoPayCase& c, std::ostream* out) { *out << "ads " << engine::AdsOutcomeName(c.outcome); }

std::string NoPayName(const ::testing::TestParamInfo<NoPayCase>& info) {
    return testing_support::NamePart(engine::AdsOutcomeName(info.param.outcome));
}

class DressingAdsNoPay : public DressingAdsController, public ::testing::WithParamInterface<NoPayCase> {};

TEST_P(DressingAdsNoPay, AnUnfinishedViewingPaysNothingAndLeavesTheFlags) {
    const NoPayCase c = GetParam();
    brawler::AdsController& ads = Front(c.outcome);
    Win(30);
    Lose(12);
    const int before = Coins();
    brawler::WinDialog::isX2Coins = 1;
    brawler::LoseDialog::isX2Coins = 1;
    ads.ShowRewardedAds();
    Seconds(4.0f);
    EXPECT_EQ(Coins(), before);
    EXPECT_EQ(brawler::WinDialog::isX2Coins, 1);
    EXPECT_EQ(brawler::LoseDialog::isX2Coins, 1);
    EXPECT_EQ(log().Count(c.resultLine), 1);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, DressingAdsNoPay,
                         ::testing::Values(NoPayCase{AdsOutcome::Skip, "Ads finished with result: Skipped"},
                                           NoPayCase{AdsOutcome::Fail, "Ads finished with result: Failed"}),
                         NoPayName);

TEST_F(DressingAdsController, EveryInterstitialIsShownAndReplaced) {
    brawler::AdsController& ads = Front(AdsOutcome::Finish);
    for (int i = 1; i <= 3; ++i) {
        ads.ShowInsterstital();
        EXPECT_TRUE(engine::AdsService::AnyAdShowing()) << i;
        EXPECT_EQ(log().Count("Insterstital Appeared"), i);
        Seconds(2.5f);
        EXPECT_FALSE(engine::AdsService::AnyAdShowing()) << i;
        EXPECT_EQ(log().Count("Insterstital loaded"), i + 1);
    }
}

TEST_F(DressingAdsController, LoadFailuresAreLogged) {
    Front(AdsOutcome::Fail);
    const std::string message = engine::DesktopAdsClient::NoFillMessage();
    EXPECT_EQ(log().Count("Failed to load Insterstital: " + message), 1);
    EXPECT_EQ(log().Count("Failed to load RewardedAds: " + message), 1);
    EXPECT_EQ(log().Count("Insterstital loaded"), 0);
}

TEST_F(DressingAdsController, BannerLoadsThenAppears) {
    brawler::AdsController& ads = Front(AdsOutcome::Finish);
    ads.ShowBanner();
    Seconds(1.1f);
    EXPECT_EQ(log().Count("Banner ad loaded"), 1);
    EXPECT_EQ(log().Count("Banner Appeared"), 1);
    EXPECT_TRUE(engine::AdsService::GetClient()->Banner().IsShowing());
    ads.DestroyBanner();
    Frame();
    EXPECT_FALSE(engine::AdsService::GetClient()->Banner().IsShowing());
    ads.RequestBanner();
    Seconds(1.1f);
    EXPECT_EQ(log().Count("Banner ad loaded"), 2);
    EXPECT_EQ(log().Count("Banner Appeared"), 1);
}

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
    EXPECT_EQ(log().CountPrefix("Ads finished with result: "), 0);
    EXPECT_EQ(brawler::WinDialog::isX2Coins, 1);
}

} // namespace
} // namespace ads_test
