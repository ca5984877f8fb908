// The service's judge is the game's replay verifier: a recorded win counts as the
// result it reached, an edited one and a made-up body do not.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/ReplayCheck.h"
#include "app/replay/ReplayFile.h"
#include "replay/RecordedFight.h"

namespace {

TEST(ReplayCheck, JudgesByPlayingTheReplayBack) {
    const brawler::Replay won = replay_test::Record(replay_test::Recording{});
    ASSERT_EQ(won.claim.result, "win");
    const service::SubmissionCheck check = brawler::ReplayCheck::Make();

    const service::SubmissionVerdict accepted = check(brawler::ReplayFile::ToJson(won));
    EXPECT_TRUE(accepted.accepted) << accepted.reason;
    EXPECT_TRUE(accepted.won);
    EXPECT_FALSE(accepted.endless);
    EXPECT_EQ(accepted.level, 1);
    EXPECT_EQ(accepted.coins, won.claim.coins);

    brawler::Replay edited = won;
    edited.claim.coins += 500;
    const service::SubmissionVerdict refused = check(brawler::ReplayFile::ToJson(edited));
    EXPECT_FALSE(refused.accepted);
    EXPECT_NE(refused.reason.find("plays back to"), std::string::npos) << refused.reason;

    const service::SubmissionVerdict unreadable = check(R"({"proof": "replays"})");
    EXPECT_FALSE(unreadable.accepted);
    EXPECT_EQ(unreadable.reason.rfind("not a replay: ", 0), 0u) << unreadable.reason;
}

} // namespace
