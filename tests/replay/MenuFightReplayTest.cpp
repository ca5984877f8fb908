#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/HeadlessRun.h"
#include "app/replay/ReplayFile.h"
#include "app/replay/ReplayVerifier.h"
#include "engine/store/SqliteStore.h"
#include "game/services/SubmissionQueue.h"
#include "support/FakeGameService.h"
#include "support/FreshProcess.h"
#include "support/TestNames.h"

namespace {

using brawler::Replay;
using brawler::ReplayVerifier;
using nlohmann::json;

// A fight the way a player reaches it, in a whole headless run with the shared
// boards on and the service down: what each result waits to send is its claim with
// the replay of the fight that earned it.
struct MenuRun {
    std::string name;
    std::vector<std::string> script; // the --input lines
    std::string autoplay;
    int reachedLevel = 1; // the save's progress before the run (5 and past open the endless)
    // What each queued result claims, in the order decided: "win 1", "lose endless".
    std::vector<std::string> results;
};

void PrintTo(const MenuRun& r, std::ostream* out) { *out << r.name; }

// Taps rather than clicks where the fight is recorded: a tap is the player's input,
// which the replay keeps. The map is in the fight's scene.
constexpr const char* kOpenTheMap = "1.0 click endlessButton";
constexpr const char* kTapLevelOne = "3.0 tap 240 342";
constexpr const char* kTapNext = "24.0 tap 640 556";
constexpr const char* kTapEndless = "1.0 tap 640 516";
constexpr const char* kTapHome = "24.0 tap 444 556";
constexpr const char* kTapRetry = "20.0 tap 640 556";

class MenuFight : public app_test::HeadlessRun {
protected:
    // The run, to its last result; the replays its queue holds, oldest first.
    std::vector<Replay> Play(const MenuRun& run) {
        int port = 0;
        {
            testing_support::FakeGameService probe;
            EXPECT_TRUE(probe.Start());
            port = probe.Port();
        }
        std::string script;
        for (const std::string& line : run.script) script += line + "\n";
        const std::string input = Folder().Write("input.txt", script);
        if (run.reachedLevel > 1) engine::SqliteStore::Open(StorePath())->SetInt("LevelManager_CurrentLevel", run.reachedLevel);
        testing_support::FreshProcess();
        EXPECT_EQ(Run({"--scene", "MainMenu", "--seed", "7", "--game-service", "http://127.0.0.1:" + std::to_string(port),
                       "--input", input, "--autoplay=" + run.autoplay, "--until-result"}),
                  0);
        const auto store = engine::SqliteStore::Open(StorePath());
        std::vector<Replay> replays;
        for (const auto& item : json::parse(store->GetString(brawler::SubmissionQueue::QUEUE_KEY, "[]"))) {
            json body = json::parse(item["body"].get<std::string>());
            body.erase("id");
            std::string error;
            const auto replay = brawler::ReplayFile::Parse(body.dump(), error);
            EXPECT_TRUE(replay) << "a result went without its replay: " << error;
            if (replay) replays.push_back(*replay);
        }
        return replays;
    }
    static std::string Claimed(const Replay& r) {
        return r.claim.result + " " + (r.scene == "GamePlay" ? std::to_string(r.claim.level) : "endless");
    }
};

class MenuFightTable : public MenuFight, public ::testing::WithParamInterface<MenuRun> {};

TEST_P(MenuFightTable, EveryResultCarriesAReplayThatVerifies) {
    const std::vector<Replay> replays = Play(GetParam());
    std::vector<std::string> claimed;
    for (const Replay& r : replays) claimed.push_back(Claimed(r));
    EXPECT_EQ(claimed, GetParam().results);
    for (const Replay& r : replays) {
        const ReplayVerifier::Verdict verdict = ReplayVerifier::Verify(r);
        EXPECT_TRUE(verdict.accepted) << Claimed(r) << ": " << verdict.reason;
        if (r.claim.result == "win") {
            EXPECT_GT(r.claim.coins, 0) << Claimed(r);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    FromTheMenu, MenuFightTable,
    ::testing::Values(
        // The level begins on the map, with the clock already running.
        MenuRun{"TheMapThenLevelOne", {kOpenTheMap, kTapLevelOne}, "good", 1, {"win 1"}},
        // The next level loads under the advertisement its button put up.
        MenuRun{"AWinThenTheNextLevel", {kOpenTheMap, kTapLevelOne, kTapNext}, "good", 1, {"win 1", "win 2"}},
        MenuRun{"ALossThenARetry", {kOpenTheMap, kTapLevelOne, kTapRetry}, "idle", 1, {"lose 1", "lose 1"}},
        // Back on the map after the menu, with the second level open.
        MenuRun{"AWinThenHomeThenTheSecondLevel",
                {kOpenTheMap, kTapLevelOne, kTapHome, "28.0 click endlessButton", "31.0 tap 440 342"},
                "good",
                1,
                {"win 1", "win 2"}},
        MenuRun{"TheEndlessRun", {kTapEndless}, "idle", 6, {"lose endless"}}),
    testing_support::CaseName<MenuRun>);

// The second fight of a run with one of its taps moved to the other side goes
// another way than recorded.
TEST_F(MenuFight, AChangedTapInTheNextLevelsReplayIsRefused) {
    std::vector<Replay> replays = Play({"", {kOpenTheMap, kTapLevelOne, kTapNext}, "good", 1, {}});
    ASSERT_EQ(replays.size(), 2u);
    Replay& next = replays[1];
    const auto tap = std::find_if(next.inputs.begin(), next.inputs.end(), [](const Replay::Input& i) {
        return i.event.kind == engine::InputEvent::Kind::PointerDown;
    });
    ASSERT_NE(tap, next.inputs.end());
    const std::uint32_t frame = tap->frame;
    for (Replay::Input& i : next.inputs)
        if (i.frame == frame) i.event.position.x = 1280 - i.event.position.x;
    const ReplayVerifier::Verdict verdict = ReplayVerifier::Verify(next);
    EXPECT_FALSE(verdict.accepted);
    EXPECT_NE(verdict.reason.find("goes another way than recorded"), std::string::npos) << verdict.reason;
}

} // namespace
