/*
 * Plays whole headless games against a fake score service on this machine, then checks what the
 * service counted and what the shared board prints. A win goes into a save first as a queued entry
 * if the service cannot be reached, and a later start on the same save sends it. The tests
 * therefore depend on which save, port and address each run gets.
 */
#include <fstream>
#include <sstream>
#include <string>

#include "app/ServiceCommand.h"
#include "app/replay/VerifyCommand.h"
#include "engine/store/SqliteStore.h"
#include "game/services/SubmissionQueue.h"
#include "app/HeadlessRun.h"
#include "support/FakeGameService.h"
#include "support/FreshProcess.h"

namespace app_test {
namespace {

using testing_support::FakeGameService;

// The program against a stand-in of the shared game service: whole headless runs,
// each in a fresh process, saves of their own.
class GameServiceRunTest : public HeadlessRun {
protected:
    // Run puts its own --store in front, so this one comes second on the command line. The two
    // players have separate saves only if the later one counts.
    int Win(const std::string& store, const std::string& seed, const std::string& url) {
        testing_support::FreshProcess();
        return Run({"--store", store, "--game-service", url, "--seed", seed, "--level", "1", "--autoplay",
                    "--until-result"});
    }
    std::string SharedScores(const std::string& url) {
        testing_support::FreshProcess();
        std::ostringstream out, err;
        EXPECT_EQ(brawler::PrintSharedBoards(url, out, err), 0) << err.str();
        return out.str();
    }
    // Counts lines that begin with the given text; rfind from position 0 matches nowhere else. The
    // closing tab in "level\t1\t" keeps a line with 10 in that column from counting.
    static int Lines(const std::string& text, const std::string& start) {
        std::istringstream lines(text);
        int n = 0;
        for (std::string line; std::getline(lines, line);) n += line.rfind(start, 0) == 0 ? 1 : 0;
        return n;
    }
};

TEST_F(GameServiceRunTest, TwoPlayersWinningLevelOneAreBothOnTheLevelBoard) {
    FakeGameService service;
    ASSERT_TRUE(service.Start());
    ASSERT_EQ(Win(Folder().File("one.db"), "7", service.Url()), 0);
    ASSERT_EQ(Win(Folder().File("two.db"), "8", service.Url()), 0);
    EXPECT_EQ(service.SignIns(), 2);
    const std::string scores = SharedScores(service.Url());
    EXPECT_EQ(Lines(scores, "level\t1\t"), 1) << scores;
    EXPECT_EQ(Lines(scores, "level\t2\t"), 1) << scores;
    // With one line for 1 and one for 2, a total of two rules out a repeated or extra row.
    EXPECT_EQ(Lines(scores, "level\t"), 2) << scores;
}

TEST_F(GameServiceRunTest, AWinWhileTheServiceIsDownReachesTheBoardOnceAfterTheNextStart) {
    int port = 0;
    {
        // The probe finds a free port and gives it up at the end of the block, so nothing answers
        // there until the service starts on it below.
        FakeGameService probe;
        ASSERT_TRUE(probe.Start());
        port = probe.Port();
    }
    const std::string url = "http://127.0.0.1:" + std::to_string(port);
    ASSERT_EQ(Win(StorePath(), "7", url), 0);
    {
        // What waits is the fight's replay with its id, and the game's verifier takes it.
        const auto store = engine::SqliteStore::Open(StorePath());
        // The empty list as default makes a save without a queue fail the size check, not the
        // parse.
        auto queued = nlohmann::json::parse(store->GetString(brawler::SubmissionQueue::QUEUE_KEY, "[]"));
        ASSERT_EQ(queued.size(), 1u);
        auto body = nlohmann::json::parse(queued[0]["body"].get<std::string>());
        EXPECT_EQ(body["id"], queued[0]["id"]);
        EXPECT_EQ(body["claim"]["result"], "win");
        // The id belongs to the queue entry; the verifier gets the replay without it.
        body.erase("id");
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // the verifier reads it.
        std::ofstream(Folder().File("queued.json")) << body.dump();
        std::ostringstream out;
        EXPECT_EQ(brawler::VerifyCommand::Run(Folder().File("queued.json"), out), 0) << out.str();
    }

    FakeGameService service;
    ASSERT_TRUE(service.Start(port));
    // The next start remembers the address: the setting is in the save.
    for (int start = 0; start < 2; ++start) {
        testing_support::FreshProcess();
        ASSERT_EQ(Run({"--frames", "30"}), 0);
    }
    // Two starts but one submission: the first empties the queue and the second must find nothing
    // to send.
    EXPECT_EQ(service.Submits(), 1);
    EXPECT_EQ(service.Taken(), 1);
    EXPECT_EQ(Lines(SharedScores(url), "level\t1\t"), 1);
}

TEST_F(GameServiceRunTest, SharedScoresFromAServiceThatIsDownSayWhy) {
    int port = 0;
    {
        FakeGameService probe;
        ASSERT_TRUE(probe.Start());
        port = probe.Port();
    }
    std::ostringstream out, err;
    EXPECT_EQ(brawler::PrintSharedBoards("http://127.0.0.1:" + std::to_string(port), out, err), 1);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find("the game service gave no level board: cannot connect"), std::string::npos) << err.str();
}

TEST_F(GameServiceRunTest, OffForgetsTheAddressAndLaterResultsStayLocal) {
    FakeGameService service;
    ASSERT_TRUE(service.Start());
    ASSERT_EQ(Win(StorePath(), "7", service.Url()), 0);
    // Same save and seed as the win before, so only the "off" setting can keep the count at 1.
    ASSERT_EQ(Win(StorePath(), "7", "off"), 0);
    EXPECT_EQ(service.Submits(), 1);
}

} // namespace
} // namespace app_test
