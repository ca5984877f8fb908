#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/HeadlessRun.h"
#include "app/replay/ReplayFile.h"
#include "app/replay/VerifyCommand.h"
#include "support/FreshProcess.h"

namespace {

using app_test::HeadlessRun;

// The program records a fight with --record, and what it saved verifies, plays back
// with --replay to the same report, and is refused once edited.
class ReplayCommand : public HeadlessRun {
protected:
    void Record(const std::vector<std::string>& start) {
        std::vector<std::string> args = start;
        args.insert(args.end(), {"--autoplay", "--until-result", "--record", ReplayPath(), "--report", ReportPath()});
        ASSERT_EQ(Run(args), 0);
        recorded_ = Report();
    }
    std::string ReplayPath() const { return Folder().File("fight.json"); }
    std::string Verify(const std::string& path, int expectedCode) const {
        std::ostringstream out;
        EXPECT_EQ(brawler::VerifyCommand::Run(path, out), expectedCode);
        return out.str();
    }
    nlohmann::json recorded_;
};

TEST_F(ReplayCommand, ARecordedWinVerifiesAndPlaysBackToTheSameReport) {
    Record({"--seed", "7", "--level", "1"});
    ASSERT_EQ(recorded_["result"], "win");
    EXPECT_EQ(Verify(ReplayPath(), 0), "accepted: win on level 1, wave 0, " + recorded_["coin_delta"].dump() + " coins\n");
    EXPECT_EQ(Run({"verify", ReplayPath()}), 0);

    // Played back as a new program plays it, from a clock at nought.
    testing_support::FreshProcess();
    ASSERT_EQ(Run({"--replay", ReplayPath(), "--report", ReportPath()}), 0);
    const nlohmann::json played = Report();
    for (const char* field : {"scene", "result", "level", "kills", "coin_delta", "frames", "endless_wave"})
        EXPECT_EQ(played[field], recorded_[field]) << field;
}

TEST_F(ReplayCommand, WithoutASeedTheRecordingKeepsTheOneItDrew) {
    Record({"--level", "2"});
    EXPECT_EQ(Verify(ReplayPath(), 0).rfind("accepted: ", 0), 0u);
}

TEST_F(ReplayCommand, AnEditedResultIsRefused) {
    Record({"--seed", "8", "--level", "1"});
    auto doc = nlohmann::json::parse(Folder().Read("fight.json"));
    doc["claim"]["coins"] = doc["claim"]["coins"].get<int>() + 100;
    const std::string edited = Folder().Write("edited.json", doc.dump());
    EXPECT_EQ(Verify(edited, 1).rfind("refused: the replay claims win on level 1", 0), 0u);
    EXPECT_EQ(Run({"verify", edited}), 1);
}

// The endless boss fight comes through a scene load, with the clock running and a
// generator seeded anew: what --record keeps is that last fight, and it verifies.
TEST_F(ReplayCommand, TheBossFightOfAnEndlessRunVerifiesOnItsOwn) {
    ASSERT_EQ(Run({"--seed", "7", "--scene", "Endless", "--autoplay", "--seconds", "140", "--record", ReplayPath()}), 0);
    std::string error;
    const auto replay = brawler::ReplayFile::Load(ReplayPath(), error);
    ASSERT_TRUE(replay) << error;
    EXPECT_EQ(replay->scene, "EndlessBoss");
    EXPECT_GT(replay->clock, 100.0);
    EXPECT_EQ(Verify(ReplayPath(), 0).rfind("accepted: none on level 1, wave 15", 0), 0u);
}

TEST_F(ReplayCommand, AFileThatIsNoReplayIsRefused) {
    const std::string path = Folder().Write("notes.json", "{\"format\": \"tarnwick-replay\"}");
    EXPECT_EQ(Verify(path, 1), "refused: " + path + ": no \"rules\"\n");
    EXPECT_EQ(Verify(Folder().File("missing.json"), 1), "refused: cannot read " + Folder().File("missing.json") + "\n");
    EXPECT_EQ(Run({"--replay", path}), 2);
}

} // namespace
