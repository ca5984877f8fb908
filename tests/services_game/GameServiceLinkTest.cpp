/*
 * Runs the game service client against a fake service and checks what it signs in as, sends, keeps
 * and shows. A test starts the fake and calls Start(), which sets the address and builds the
 * leaderboard scene that brings the link. Win() then puts a result in the queue, and stepping
 * frames lets the link send it. The checks read the fake's counters, the queue and the stored
 * account. The address comes before the win, because with no address nothing is queued.
 */
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/services/DesktopGameService.h"
#include "engine/services/LocalProfile.h"
#include "engine/services/LeaderboardScreen.h"
#include "engine/store/SettingsStore.h"
#include "game/services/GameServiceAccount.h"
#include "game/services/GameServiceLink.h"
#include "game/services/LeaderboardController.h"
#include "game/services/LeaderboardFront.h"
#include "game/services/RunResults.h"
#include "game/services/SubmissionQueue.h"
#include "services_game/ServicesFixture.h"
#include "support/FakeGameService.h"

namespace services_test {
namespace {

using brawler::GameServiceAccount;
using brawler::GameServiceLink;
using brawler::SubmissionQueue;
using testing_support::FakeGameService;

// The shared game service's client in a scene, each answer taken in the frame that
// asks (as a headless run takes it).
class GameServiceLinkTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // One Frame() after Win() is therefore enough to see both the send and its effect on the
        // queue. Tests that check straight after a single frame depend on this.
        engine::HttpWorker::SetAwaitAnswers(true);
    }
    // The scene's leaderboard front, which brings the link when an address is set.
    GameServiceLink* Start(const std::string& url) {
        // The address has to be in place before the controller is created, as that decides whether
        // a link comes up at all. With an empty address the returned pointer is null.
        GameServiceLink::SetServiceUrl(url);
        world().Create("LeaderboardController").Add<brawler::LeaderboardController>();
        world().FlushAwake();
        Frame();
        return GameServiceLink::instance.Get();
    }
    // A won level, queued as the fight decides it.
    static std::string Win(int level = 1) {
        // The 40 is the coins figure that turns up again in the submission's claim. The id
        // returned is that of the newest queue entry, or an empty string when the win was not
        // queued.
        brawler::RunResults::LevelDecided(level, true, 40);
        const auto queued = SubmissionQueue::All();
        return queued.empty() ? "" : queued.back().id;
    }
    // A port nothing listens on: a service that is down.
    static int DeadPort() {
        // The probe takes a port and gives it up when it is destroyed on return, so the number
        // outlives the listener. A test can later start the real fake on the same port.
        FakeGameService probe;
        EXPECT_TRUE(probe.Start());
        return probe.Port();
    }

    // The fixture does not start it: each test that wants the service up calls Start() itself.
    // GoogleTest builds a new fixture per test, so the counters are not carried over.
    FakeGameService service;
};

TEST_F(GameServiceLinkTest, WithoutAnAddressThereIsNoLinkAndNoQueue) {
    EXPECT_EQ(Start(""), nullptr);
    Win();
    EXPECT_TRUE(SubmissionQueue::All().empty());
}

TEST_F(GameServiceLinkTest, ANewPlayerSignsInOnceAndTheTokenIsNeverLogged) {
    ASSERT_TRUE(service.Start());
    ASSERT_NE(Start(service.Url()), nullptr);
    // Running on for a second gives a repeated sign-in the time to show up in the count.
    Seconds(1.0f);
    EXPECT_EQ(service.SignIns(), 1);
    const auto account = GameServiceAccount::Load();
    ASSERT_TRUE(account);
    EXPECT_EQ(account->player.size(), 16u);
    EXPECT_EQ(account->token.size(), 64u);
    // Searches each captured line for the token itself. The check after it requires the one line
    // that names the player, so a silent sign-in would fail too.
    for (const auto& line : log().Lines()) EXPECT_EQ(line.text.find(account->token), std::string::npos) << line.text;
    EXPECT_EQ(log().Count("Signed in to the game service as " + account->name + " (" + account->player + ")"), 1);
}

// One scripted answer to the first send and what must follow from it. The scripted pair is the
// HTTP status and the Retry-After text; once it is used up, the fake accepts.
struct AnswerCase {
    const char* name;
    FakeGameService::Scripted first;
    bool keptAfterFirst;
    // Counts the first send as well, so 2 means one retry and 1 means none.
    int sendsAtEnd;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures
// instead of its raw bytes.
void PrintTo(const AnswerCase& c, std::ostream* out) { *out << c.name; }

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the fixture's own.
class SubmitAnswerTest : public GameServiceLinkTest, public ::testing::WithParamInterface<AnswerCase> {};

// 200 and 422 take the result out for good; a 5xx keeps it for a later try; a 429
// keeps it until Retry-After has passed.
TEST_P(SubmitAnswerTest, TheAnswerDecidesWhetherTheResultStaysQueued) {
    ASSERT_TRUE(service.Start());
    GameServiceLink* link = Start(service.Url());
    ASSERT_NE(link, nullptr);
    // Scripted after Start() and before Win(), so that this result's first submission is the one
    // that meets the answer.
    service.Script(GetParam().first);
    const std::string id = Win();
    ASSERT_FALSE(id.empty());
    Frame();
    EXPECT_EQ(service.Sends(id), 1);
    EXPECT_EQ(SubmissionQueue::All().size(), GetParam().keptAfterFirst ? 1u : 0u);
    if (GetParam().first.status == 429) {
        // Not before the service said: 30 s.
        Seconds(29.0f);
        EXPECT_EQ(service.Sends(id), 1);
    }
    // Long enough for a retry in the kept cases: a 429 is by now 69 s old, well past its 30 s. For
    // 200 and 422 the same stretch shows that nothing is sent again.
    Seconds(40.0f);
    EXPECT_EQ(service.Sends(id), GetParam().sendsAtEnd);
    EXPECT_TRUE(SubmissionQueue::All().empty());
    // An empty queue alone does not tell accepted from refused. The 422 leaves it empty with
    // nothing taken, while a retried result is taken once despite its two sends.
    EXPECT_EQ(service.Taken(), GetParam().first.status == 422 ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, SubmitAnswerTest,
                         ::testing::Values(AnswerCase{"Accepted", {200, ""}, false, 1},
                                           AnswerCase{"Refused", {422, ""}, false, 1},
                                           AnswerCase{"ServerError", {500, ""}, true, 2},
                                           AnswerCase{"Unavailable", {503, ""}, true, 2},
                                           AnswerCase{"RateLimited", {429, "30"}, true, 2}),
                         [](const ::testing::TestParamInfo<AnswerCase>& info) { return info.param.name; });

TEST_F(GameServiceLinkTest, FailuresWaitLongerEachTimeAndNeverLoseTheResult) {
    ASSERT_TRUE(service.Start());
    GameServiceLink* link = Start(service.Url());
    ASSERT_NE(link, nullptr);
    // Four failures cover the first send and the three retries in the loop, so the fifth send is
    // the first to be accepted.
    for (int i = 0; i < 4; ++i) service.Script({500, ""});
    const std::string id = Win();
    Frame();
    double lastWait = 0.0;
    for (int i = 1; i < 4; ++i) {
        // RetryAt() is a point on the unscaled clock, so the wait is measured against that clock.
        // Starting from a lastWait of 0 also requires the first wait to be positive.
        const double wait = link->RetryAt() - engine::Time::UnscaledNow();
        EXPECT_GT(wait, lastWait) << "try " << i;
        lastWait = wait;
        // The extra 0.1 s steps just past the retry time. Exactly one more send must follow, so
        // round 1 ends with 2 sends and round 3 with 4.
        Seconds(float(wait) + 0.1f);
        EXPECT_EQ(service.Sends(id), i + 1);
    }
    Seconds(30.0f);
    EXPECT_EQ(service.Sends(id), 5);
    EXPECT_TRUE(SubmissionQueue::All().empty());
    EXPECT_EQ(service.Taken(), 1);
}

TEST_F(GameServiceLinkTest, AResultQueuedWhileTheServiceIsDownIsSentOnceAfterTheNextStart) {
    const int port = DeadPort();
    const std::string url = "http://127.0.0.1:" + std::to_string(port);
    ASSERT_NE(Start(url), nullptr);
    const std::string id = Win();
    // With nobody answering, the sign-in cannot finish, so no account is stored and the result
    // stays queued.
    Seconds(5.0f);
    ASSERT_EQ(SubmissionQueue::All().size(), 1u);
    EXPECT_FALSE(GameServiceAccount::Load());

    // The next start, with the service up: the save is what carries the result.
    world().Clear();
    // The old link must be gone with its scene, or the second Start() would not show that the
    // queue is read back by a new one.
    ASSERT_EQ(GameServiceLink::instance.Get(), nullptr);
    ASSERT_TRUE(service.Start(port));
    ASSERT_NE(Start(url), nullptr);
    Seconds(2.0f);
    EXPECT_EQ(service.SignIns(), 1);
    EXPECT_EQ(service.Sends(id), 1);
    EXPECT_EQ(service.Taken(), 1);
    EXPECT_TRUE(SubmissionQueue::All().empty());
    // More time after the success, to show that a delivered result is not sent a second time.
    Seconds(10.0f);
    EXPECT_EQ(service.Sends(id), 1);
}

TEST_F(GameServiceLinkTest, TheSubmissionCarriesTheClaimTheIdAndTheBearerToken) {
    ASSERT_TRUE(service.Start());
    ASSERT_NE(Start(service.Url()), nullptr);
    // Level 3 differs from the default of 1, so the body has to carry the level that was actually
    // won.
    const std::string id = Win(3);
    Frame();
    const auto body = nlohmann::json::parse(service.LastBody());
    EXPECT_EQ(body["id"], id);
    EXPECT_EQ(body["claim"]["result"], "win");
    EXPECT_EQ(body["claim"]["level"], 3);
    EXPECT_EQ(body["claim"]["coins"], 40);
    const auto account = GameServiceAccount::Load();
    ASSERT_TRUE(account);
    // Player id and token travel together in one header, joined by a dot.
    EXPECT_EQ(service.LastAuthorization(), "Bearer " + account->player + "." + account->token);
}

// A recorded run's result waits for the replay that reaches it, then goes with it.
TEST_F(GameServiceLinkTest, ARecordedRunsResultIsSentWithItsReplayOnceThatIsDone) {
    ASSERT_TRUE(service.Start());
    ASSERT_NE(Start(service.Url()), nullptr);
    // Switched on before the win, so that the result is queued as waiting for its replay; the
    // second that follows must pass without a send.
    brawler::RunResults::RecordReplays(true);
    const std::string id = Win(2);
    Seconds(1.0f);
    EXPECT_EQ(service.Sends(id), 0);
    EXPECT_TRUE(brawler::RunResults::AwaitsReplay(id));
    // The replay text holds no id. The body that goes out has the queued result's id beside the
    // replay's own seed and claim.
    brawler::RunResults::AttachReplay(
        nlohmann::json{{"seed", 7}, {"claim", {{"result", "win"}, {"level", 2}}}}.dump());
    Frame();
    EXPECT_EQ(service.Sends(id), 1);
    const auto body = nlohmann::json::parse(service.LastBody());
    EXPECT_EQ(body["id"], id);
    EXPECT_EQ(body["seed"], 7);
    EXPECT_EQ(body["claim"]["level"], 2);
    EXPECT_TRUE(SubmissionQueue::All().empty());
}

// The end of a headless run: its scene (and the link with it) is gone.
TEST_F(GameServiceLinkTest, WhatIsQueuedAtTheEndOfARunIsSentThenWithoutTheScene) {
    ASSERT_TRUE(service.Start());
    GameServiceLink::SetServiceUrl(service.Url());
    const std::string id = Win();
    ASSERT_EQ(GameServiceLink::instance.Get(), nullptr);
    // No frame is stepped here: the one call has to sign in, send and empty the queue before it
    // returns.
    GameServiceLink::SendQueued(world());
    EXPECT_EQ(service.SignIns(), 1);
    EXPECT_EQ(service.Sends(id), 1);
    EXPECT_TRUE(SubmissionQueue::All().empty());
}

TEST_F(GameServiceLinkTest, AnAccountTheServiceNoLongerKnowsSignsInAgainAndTheResultWaits) {
    ASSERT_TRUE(service.Start());
    ASSERT_NE(Start(service.Url()), nullptr);
    Frame();
    GameServiceAccount forged = *GameServiceAccount::Load();
    // The forged token has the usual 64 characters but the wrong value, and saving it replaces the
    // good one from the first sign-in.
    forged.token = std::string(64, 'f');
    forged.Save();
    const std::string id = Win();
    Seconds(3.0f);
    // The first sign-in plus the one after the refusal make 2. The result is likewise sent twice,
    // once refused and once taken.
    EXPECT_EQ(service.SignIns(), 2);
    EXPECT_EQ(service.Sends(id), 2);
    EXPECT_EQ(service.Taken(), 1);
    EXPECT_TRUE(SubmissionQueue::All().empty());
}

TEST_F(GameServiceLinkTest, TheRanksScreenShowsTheSharedBoards) {
    ASSERT_TRUE(service.Start());
    ASSERT_NE(Start(service.Url()), nullptr);
    Win(1);
    Seconds(1.0f);
    brawler::LeaderboardFront::Show();
    Frames(4);
    engine::LeaderboardScreen* screen = engine::LeaderboardScreen::Current();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->ShowsShared("level"));
    EXPECT_FALSE(Shown(engine::LeaderboardScreen::kOfflineLabel));
    const std::string name = GameServiceAccount::Load()->name;
    // The only player on the board is this one, so the same name must appear in the top row, at
    // rank 1 and in the rows around the player.
    EXPECT_EQ(TextOf("leaderboardTop0Name"), name);
    EXPECT_EQ(TextOf("leaderboardTop0Score"), "1");
    EXPECT_EQ(TextOf("leaderboardMeRank"), "YOUR RANK #1");
    EXPECT_EQ(TextOf("leaderboardAround0Name"), name);
    EXPECT_EQ(TextOf("leaderboardPlayer"), "Signed in as " + name);
}

// The local boards stand in, marked, whether the service is off or cannot be reached.
TEST_F(GameServiceLinkTest, TheRanksScreenFallsBackToTheLocalBoardsMarkedOffline) {
    for (const bool configured : {false, true}) {
        SCOPED_TRACE(configured ? "service down" : "service off");
        // Drops the previous round's scene, so that each round builds its own link or goes without
        // one.
        world().Clear();
        Start(configured ? "http://127.0.0.1:" + std::to_string(DeadPort()) : "");
        Seconds(engine::DesktopGameService::kSignInSeconds + 0.1f);
        brawler::LeaderboardFront::Show();
        Frames(4);
        engine::LeaderboardScreen* screen = engine::LeaderboardScreen::Current();
        ASSERT_NE(screen, nullptr);
        EXPECT_FALSE(screen->ShowsShared("level"));
        EXPECT_EQ(TextOf(engine::LeaderboardScreen::kOfflineLabel), "OFFLINE");
        EXPECT_EQ(TextOf("leaderboardBestCaption"), "YOUR BEST");
        EXPECT_EQ(TextOf("leaderboardPlayer"), "Signed in as " + engine::LocalProfile::SystemUserName());
        screen->Close();
    }
}

} // namespace
} // namespace services_test
