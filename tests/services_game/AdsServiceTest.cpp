/*
 * Drives the desktop advertisement client with simulated time and checks its callbacks, its ready
 * flags and the overlays it puts in the world. A load answers after a delay, a show uses the
 * loaded advertisement up, and the outcome set on AdsService decides how the load or the viewing
 * ends. That outcome and the client are shared through AdsService, so a test sets the outcome
 * before it loads.
 */
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/services/AdCreative.h"
#include "engine/services/DesktopAdsClient.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/art/AdGames.h"
#include "services_game/AdsFixture.h"
#include "support/TestNames.h"

namespace ads_test {
namespace {

using engine::AdsOutcome;
using engine::AdsResult;
using engine::ShowResult;

TEST(DressingAdsOutcome, ParsesTheSwitchNames) {
    // The last two rows must be refused: matching is case-sensitive, so "Finish" is unknown, and
    // empty text does not fall back to a default.
    const std::vector<std::pair<std::string, std::optional<AdsOutcome>>> cases{
        {"finish", AdsOutcome::Finish}, {"skip", AdsOutcome::Skip},     {"fail", AdsOutcome::Fail},
        {"interactive", AdsOutcome::Interactive}, {"Finish", std::nullopt}, {"", std::nullopt}};
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(engine::ParseAdsOutcome(text), expected) << text;
        if (expected) {
            EXPECT_EQ(engine::AdsOutcomeName(*expected), text);
        }
    }
    EXPECT_STREQ(engine::ShowResultName(ShowResult::Finished), "Finished");
    EXPECT_STREQ(engine::ShowResultName(ShowResult::Skipped), "Skipped");
    EXPECT_STREQ(engine::ShowResultName(ShowResult::Failed), "Failed");
}

class DressingAdsService : public AdsFixture {
protected:
    std::shared_ptr<engine::AdsClient> Client() { return engine::AdsService::GetClient(); }
    // Initialises the client and loads both full-screen advertisements.
    void LoadAll() {
        Client()->Initialize(nullptr);
        // Initialising is done within 0.3 s. The loads start together, so one wait of 1.1 s, just
        // above the longest load of 1.0 s, covers both.
        Seconds(0.3f);
        Client()->Interstitial().Load(nullptr);
        Client()->Rewarded().Load(nullptr);
        Seconds(1.1f);
    }
};

TEST_F(DressingAdsService, WithoutAWindowAdvertisementsPlayToTheirEnd) {
    EXPECT_EQ(engine::AdsService::Outcome(), AdsOutcome::Finish);
    engine::AdsService::SetOutcome(AdsOutcome::Skip);
    EXPECT_EQ(engine::AdsService::Outcome(), AdsOutcome::Skip);
    // Reset also clears a chosen outcome, so the default Finish is back without a new process.
    engine::AdsService::Reset();
    EXPECT_EQ(engine::AdsService::Outcome(), AdsOutcome::Finish);
}

TEST_F(DressingAdsService, OneClientServesEveryone) {
    EXPECT_EQ(Client(), engine::AdsService::GetClient(engine::AdNetwork::MobileAds));
    EXPECT_FALSE(Client()->IsInitialized());
    int answers = 0;
    // A success adds 1 and a failure 100, so the sum of 2 below means two successes; one success
    // and one failure would give 101. The second call comes while the first is still under way and
    // must be answered too.
    Client()->Initialize([&answers](const AdsResult& r) { answers += r.IsSuccess() ? 1 : 100; });
    Client()->Initialize([&answers](const AdsResult& r) { answers += r.IsSuccess() ? 1 : 100; });
    EXPECT_EQ(answers, 0); // it takes a moment
    Seconds(0.3f);
    EXPECT_TRUE(Client()->IsInitialized());
    EXPECT_EQ(answers, 2);
    Client()->Initialize([&answers](const AdsResult&) { ++answers; });
    EXPECT_EQ(answers, 3); // already up: answered at once
}

TEST_F(DressingAdsService, LoadsTakeHalfASecondToASecondOfUnscaledTime) {
    for (int i = 0; i < 20; ++i) {
        const float s = engine::DesktopAdsClient::NextLoadSeconds();
        EXPECT_GE(s, 0.5f);
        EXPECT_LE(s, 1.0f);
    }
    engine::Time::SetTimeScale(0.0f); // a paused game still hears from the kit
    std::optional<AdsResult> answer;
    Client()->Rewarded().Load([&answer](const AdsResult& r) { answer = r; });
    // 0.45 s lies under the shortest load of 0.5 s, so nothing may have arrived. The further 0.6 s
    // makes 1.05 s, past the longest load of 1.0 s.
    Seconds(0.45f);
    EXPECT_FALSE(answer);
    EXPECT_FALSE(Client()->Rewarded().IsReady());
    Seconds(0.6f);
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->IsSuccess());
    EXPECT_TRUE(Client()->Rewarded().IsReady());
}

TEST_F(DressingAdsService, FailMakesEveryLoadFailWithAMessage) {
    engine::AdsService::SetOutcome(AdsOutcome::Fail);
    std::vector<AdsResult> answers;
    auto keep = [&answers](const AdsResult& r) { answers.push_back(r); };
    Client()->Banner().Load(keep);
    Client()->Interstitial().Load(keep);
    Client()->Rewarded().Load(keep);
    Seconds(1.1f);
    ASSERT_EQ(answers.size(), 3u);
    for (const AdsResult& r : answers) {
        EXPECT_FALSE(r.IsSuccess());
        EXPECT_FALSE(r.message.empty());
    }
    EXPECT_FALSE(Client()->Interstitial().IsLoaded());
    EXPECT_FALSE(Client()->Rewarded().IsReady());
    std::optional<ShowResult> result;
    // Showing without a loaded advertisement answers Failed inside the call: the result is checked
    // with no frame in between, and no overlay is opened.
    Client()->Rewarded().Show([&result](ShowResult r) { result = r; });
    EXPECT_EQ(result, ShowResult::Failed);
    EXPECT_EQ(OpenOverlays(), 0);
}

// One way to watch a rewarded advertisement. An empty expected means the viewing must still be
// running when the wait is over.
struct RewardCase {
    AdsOutcome outcome;
    float closeAfter;       // < 0: nobody clicks the close button
    float waitFor;          // how long the test waits
    std::optional<ShowResult> expected;
};

void PrintTo(const RewardCase& c, std::ostream* out) {
    *out << "ads " << engine::AdsOutcomeName(c.outcome);
    if (c.closeAfter >= 0) *out << ", closed after " << c.closeAfter << " s";
    *out << ", waiting " << c.waitFor << " s";
}

// GoogleTest wants unique names within the suite. The outcome alone is not enough: two rows use
// Finish and three use Interactive, so the close time or, without a click, the waiting time is
// added.
std::string RewardName(const ::testing::TestParamInfo<RewardCase>& info) {
    const RewardCase& c = info.param;
    const std::string name = testing_support::NamePart(engine::AdsOutcomeName(c.outcome));
    if (c.closeAfter >= 0) return name + "ClosedAfter" + testing_support::NumberPart(c.closeAfter);
    return name + "Waiting" + testing_support::NumberPart(c.waitFor);
}

class DressingAdsRewarded : public DressingAdsService, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(DressingAdsRewarded, ReportsHowTheViewingEnded) {
    const RewardCase c = GetParam();
    engine::AdsService::SetOutcome(c.outcome);
    LoadAll();
    ASSERT_TRUE(Client()->Rewarded().IsReady());
    // Results are collected in a list so that a second report for the same viewing would show up
    // as a size of 2.
    std::vector<ShowResult> results;
    Client()->Rewarded().Show([&results](ShowResult r) { results.push_back(r); });
    EXPECT_FALSE(Client()->Rewarded().IsReady()); // used up
    EXPECT_TRUE(engine::AdsService::AnyAdShowing());
    Frame();
    EXPECT_EQ(OpenOverlays(), 1);
    if (c.closeAfter >= 0.0f) {
        Seconds(c.closeAfter);
        EXPECT_TRUE(Click(engine::AdOverlay::kCloseButtonName));
    }
    Seconds(c.waitFor);
    if (c.expected) {
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0], *c.expected);
        EXPECT_FALSE(engine::AdsService::AnyAdShowing());
        Frame();
        EXPECT_EQ(OpenOverlays(), 0);
    } else {
        EXPECT_TRUE(results.empty());
        EXPECT_TRUE(engine::AdsService::AnyAdShowing());
    }
}

// The rows bracket the countdown from both sides: with Finish it is still open after 2.8 s and
// finished after 3.2 s, and a player's close at 1.0 s counts as Skipped but at 3.2 s as Finished.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, DressingAdsRewarded,
    ::testing::Values(RewardCase{AdsOutcome::Finish, -1.0f, 2.8f, std::nullopt},          // still counting down
                      RewardCase{AdsOutcome::Finish, -1.0f, 3.2f, ShowResult::Finished},
                      RewardCase{AdsOutcome::Skip, -1.0f, 1.0f, ShowResult::Skipped},
                      RewardCase{AdsOutcome::Interactive, -1.0f, 10.0f, std::nullopt},    // waits for the player
                      RewardCase{AdsOutcome::Interactive, 1.0f, 0.1f, ShowResult::Skipped},
                      RewardCase{AdsOutcome::Interactive, 3.2f, 0.1f, ShowResult::Finished}),
    RewardName);

TEST_F(DressingAdsService, InterstitialSurvivesTheSceneLoadItComesWith) {
    engine::SceneManager::Register("Next", [](engine::World& w) { w.Create("NextScene"); });
    LoadAll();
    int shown = 0;
    Client()->Interstitial().Show([&shown] { ++shown; });
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(Client()->Interstitial().IsLoaded());
    engine::SceneManager::LoadScene("Next");
    Frame();
    // Proves the scene really changed; otherwise the overlay's survival would mean nothing.
    EXPECT_NE(world().Find("NextScene"), nullptr);
    EXPECT_TRUE(engine::AdsService::AnyAdShowing());
    Seconds(2.2f);
    EXPECT_FALSE(engine::AdsService::AnyAdShowing());
    // Without a new load there is nothing to show.
    Client()->Interstitial().Show([&shown] { ++shown; });
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(engine::AdsService::AnyAdShowing());
}

TEST_F(DressingAdsService, InteractiveInterstitialOffersItsCloseButtonWhenTimeIsUp) {
    engine::AdsService::SetOutcome(AdsOutcome::Interactive);
    LoadAll();
    Client()->Interstitial().Show(nullptr);
    Frame();
    // A click this early must have no effect; after a further 2.1 s the ad is still up and waits
    // for the click.
    EXPECT_FALSE(Click(engine::AdOverlay::kCloseButtonName));
    Seconds(2.1f);
    EXPECT_TRUE(engine::AdsService::AnyAdShowing());
    EXPECT_TRUE(Click(engine::AdOverlay::kCloseButtonName));
    EXPECT_FALSE(engine::AdsService::AnyAdShowing());
}

TEST_F(DressingAdsService, BannerStripStaysUntilDestroyed) {
    engine::SceneManager::Register("Next", [](engine::World& w) { w.Create("NextScene"); });
    int appeared = 0;
    // A Show before the load is dropped, not kept for later: with three Show calls in this test,
    // appeared ends at 2 and not 3.
    Client()->Banner().Show([&appeared] { ++appeared; });
    EXPECT_EQ(appeared, 0); // not loaded yet
    Client()->Banner().Load(nullptr);
    Seconds(1.1f);
    Client()->Banner().Show([&appeared] { ++appeared; });
    Client()->Banner().Show([&appeared] { ++appeared; });
    Frame();
    EXPECT_EQ(appeared, 2);
    int strips = 0;
    // Counted over all objects because Find would hide a second strip: both Show calls report, yet
    // they must share one AdBanner.
    for (const auto& o : world().Objects()) strips += o->Name() == "AdBanner" ? 1 : 0;
    EXPECT_EQ(strips, 1);
    engine::SceneManager::LoadScene("Next");
    Frame();
    EXPECT_TRUE(Client()->Banner().IsShowing());
    Client()->Banner().Destroy();
    Frame();
    EXPECT_FALSE(Client()->Banner().IsShowing());
    EXPECT_EQ(world().Find("AdBanner"), nullptr);
}

TEST_F(DressingAdsService, AnswersForAClientThatWasResetAreDropped) {
    bool answered = false;
    Client()->Rewarded().Load([&answered](const AdsResult&) { answered = true; });
    engine::AdsService::Reset();
    // Longer than any load takes, so silence here means the answer was dropped and not that it is
    // still on its way.
    Seconds(1.1f);
    EXPECT_FALSE(answered);
}

TEST_F(DressingAdsService, CreativesTakeTurns) {
    brawler::AdGames::Install();
    ASSERT_GE(engine::AdCreative::Count(), 2);
    std::set<std::string> titles;
    for (int n = 0; n < engine::AdCreative::Count(); ++n) {
        const engine::AdCreative::Game& game = engine::AdCreative::Pick(n);
        titles.insert(game.title);
        EXPECT_TRUE(engine::SpriteLibrary::Has(game.posterSprite));
        EXPECT_TRUE(engine::SpriteLibrary::Has(game.iconSprite));
    }
    EXPECT_EQ(int(titles.size()), engine::AdCreative::Count());
    // Pick wraps round in both directions: with 3 games, Pick(3) gives the first and Pick(-1)
    // gives Pick(2), the last.
    EXPECT_EQ(engine::AdCreative::Pick(engine::AdCreative::Count()).title, engine::AdCreative::Pick(0).title);
    EXPECT_EQ(engine::AdCreative::Pick(-1).title, engine::AdCreative::Pick(engine::AdCreative::Count() - 1).title);
}

} // namespace
} // namespace ads_test
