/*
 * Checks that the leaderboard controller signs in and then submits the stored level, endless wave
 * and coin balance, and that the local boards keep what they are given. Most tests set the stored
 * values or the sign-in outcome, create the controller and step past the sign-in time before they
 * read a board. The kept controller and checkSignIn are static, so a second creation acts on the
 * first controller's state. The last tests use the service and the boards directly.
 */
#include <string>

#include "engine/services/DesktopGameService.h"
#include "engine/services/LeaderboardScreen.h"
#include "engine/services/ScoreBoards.h"
#include "game/core/GameInfo.h"
#include "game/core/LevelManager.h"
#include "game/services/LeaderboardController.h"
#include "game/services/LeaderboardFront.h"
#include "services_game/ServicesFixture.h"

namespace services_test {
namespace {

using brawler::LeaderboardController;
using engine::ScoreBoards;

class LeaderboardControllerTest : public ServicesFixture {
protected:
    // When a controller is already kept, the new one is removed, so the returned reference is of
    // use only for the first creation.
    LeaderboardController& Create() {
        LeaderboardController& controller = world().Create("LeaderboardController").Add<LeaderboardController>();
        world().FlushAwake();
        return controller;
    }
    // The sign-in takes kSignInSeconds of stepped time; the extra 0.1 s makes sure its answer has
    // arrived.
    void SignInTime() { Seconds(engine::DesktopGameService::kSignInSeconds + 0.1f); }
    // Sums the three boards, so one successful sign-in gives 3 and a failed one 0.
    static std::size_t Submitted() {
        return ScoreBoards::Submissions("level").size() + ScoreBoards::Submissions("endless").size() +
               ScoreBoards::Submissions("coins").size();
    }
};

TEST_F(LeaderboardControllerTest, AFreshInstallsFirstSignInSubmitsZeroToTheThreeBoards) {
    Create();
    SignInTime();
    EXPECT_EQ(LeaderboardController::checkSignIn, 1);
    for (const char* board : {"level", "endless", "coins"}) {
        const auto rows = ScoreBoards::Submissions(board);
        // Without any progress the boards still get a row each, holding zero, rather than being
        // skipped.
        ASSERT_EQ(rows.size(), 1u) << board;
        EXPECT_EQ(rows[0].score, 0) << board;
        EXPECT_EQ(rows[0].context, 0) << board;
    }
    EXPECT_EQ(log().Count("Submit Score!"), 1);
}

TEST_F(LeaderboardControllerTest, TheBoardsGetTheStoredLevelWaveAndBalance) {
    // Three different values, stored before the controller exists, so that a score sent to the
    // wrong board would be noticed.
    brawler::LevelManager::CurrentLevel(17);
    brawler::GameInfo::EndlessWave().Value(23);
    SetCoins(4321);
    Create();
    SignInTime();
    EXPECT_EQ(ScoreBoards::Best("level").score, 17);
    EXPECT_EQ(ScoreBoards::Best("endless").score, 23);
    EXPECT_EQ(ScoreBoards::Best("coins").score, 4321);
    EXPECT_EQ(ScoreBoards::Best("coins").context, 4321);
}

TEST_F(LeaderboardControllerTest, AFailedSignInSubmitsNothingUntilTheNextCreation) {
    engine::SocialServices::SetSignInOutcome(engine::SignInOutcome::Fail);
    LeaderboardController& first = Create();
    SignInTime();
    EXPECT_EQ(LeaderboardController::checkSignIn, 0);
    // The failure is marked on the controller itself by 1, while the static checkSignIn stays 0.
    // After the later success the two have swapped values.
    EXPECT_EQ(first.checkSign, 1);
    // The service would let the player in now, but nothing tries again by itself.
    engine::SocialServices::SetSignInOutcome(engine::SignInOutcome::Ok);
    Seconds(5.0f);
    EXPECT_EQ(Submitted(), 0u);
    // The next scene's controller: it goes, and the kept one signs in once more.
    Create();
    SignInTime();
    EXPECT_EQ(LeaderboardController::Instance(), &first);
    EXPECT_EQ(first.checkSign, 0);
    EXPECT_EQ(LeaderboardController::checkSignIn, 1);
    EXPECT_EQ(Submitted(), 3u);
}

TEST_F(LeaderboardControllerTest, TheLeaderboardOpensSignedInOrNot) {
    engine::SocialServices::SetSignInOutcome(engine::SignInOutcome::Fail);
    Create();
    SignInTime();
    brawler::LeaderboardFront::Show();
    Frame();
    ASSERT_NE(engine::LeaderboardScreen::Current(), nullptr);
    // Without a sign-in the screen still opens, but shows the hint and no best score.
    EXPECT_TRUE(Shown("leaderboardSignInHint"));
    EXPECT_FALSE(Shown("leaderboardBestScore"));
}

TEST_F(LeaderboardControllerTest, WithoutAControllerTheButtonSaysSo) {
    brawler::LeaderboardFront::Show();
    EXPECT_EQ(engine::LeaderboardScreen::Current(), nullptr);
    EXPECT_EQ(log().Count("LeaderboardController is not available"), 1);
}

TEST_F(LeaderboardControllerTest, TheServiceRefusesScoresFromNobody) {
    engine::DesktopGameService service([] { return engine::SignInOutcome::Fail; });
    std::string answer;
    // The refusal is delivered during the call itself: the answer is read on the next line with no
    // frame in between.
    service.SubmitScore("level", 12, 12, [&](const engine::ServiceResult& r) { answer = r.message; });
    EXPECT_EQ(answer, "Not signed in to the game service");
    EXPECT_TRUE(ScoreBoards::Submissions("level").empty());
    service.SignIn({});
    SignInTime();
    EXPECT_FALSE(service.IsSignedIn());
    EXPECT_EQ(service.PlayerName(), "");
}

TEST_F(LeaderboardControllerTest, ABoardKeepsItsLatestSubmissionsAndItsBest) {
    // The best row goes in first, so it is the oldest when the board overflows. Its time of 1
    // tells it from the later rows, whose times start at 2.
    ScoreBoards::Submit("endless", {500, 500, 1});
    for (int i = 0; i < int(ScoreBoards::kMaxKept) + 20; ++i) ScoreBoards::Submit("endless", {i, i, 2 + i});
    const auto rows = ScoreBoards::Submissions("endless");
    EXPECT_EQ(rows.size(), ScoreBoards::kMaxKept);
    // The 500 outlives older-row trimming because it is the best, and stays in front. The last row
    // is the newest, i = kMaxKept + 19.
    EXPECT_EQ(rows.front().score, 500);
    EXPECT_EQ(rows.back().score, int(ScoreBoards::kMaxKept) + 19);
    EXPECT_EQ(ScoreBoards::Best("endless").time, 1);
}

TEST_F(LeaderboardControllerTest, AnUnreadableBoardStartsEmpty) {
    // Writes broken JSON straight under the board's own key, which is the prefix followed by the
    // board name.
    engine::SettingsStore::Current().SetString(std::string(ScoreBoards::kKeyPrefix) + "level", "{not json");
    EXPECT_TRUE(ScoreBoards::Submissions("level").empty());
    // A score of -1 means that there is no submission, which keeps it apart from a real score of
    // 0.
    EXPECT_EQ(ScoreBoards::Best("level").score, -1);
    ScoreBoards::Submit("level", {3, 3, 9});
    EXPECT_EQ(ScoreBoards::Submissions("level").size(), 1u);
}

} // namespace
} // namespace services_test
