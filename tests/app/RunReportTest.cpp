/*
 * Checks the run report at two levels: a RunReport filled in by hand and turned into JSON, and
 * whole headless runs whose report file is read back. The hand-filled cases compare parsed JSON,
 * so key order and number formatting don't matter, but a missing or extra field fails. The runs go
 * through Run() with command-line arguments, then Report(), which needs the file that a run ending
 * in 0 has written.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/HeadlessRun.h"
#include "app/RunReport.h"
#include "app/ScratchFolder.h"
#include "engine/core/Log.h"

namespace {

using nlohmann::json;

// With no frames there is no sample to take a median or p99 from, and both must still come out as
// 0.0.
TEST(RunReport, AReportOfNothingSaysSoInEveryField) {
    const brawler::RunReport report;
    EXPECT_EQ(json::parse(report.ToJson()), json::parse(R"({
        "scene": "", "result": "none", "level": 0, "kills": 0, "coins": 0, "coin_delta": 0,
        "current_level": 0, "endless_wave": 0, "pending": false, "pending_coins": 0, "frames": 0, "game_seconds": 0.0, "wall_seconds": 0.0,
        "first_frame_at": 0.0, "frame_ms": {"median": 0.0, "p99": 0.0}})"));
}

TEST(RunReport, CarriesEveryFigureOfTheRunUnderItsName) {
    brawler::RunReport report;
    report.scene = "Endless";
    report.result = "lose";
    report.level = 12;
    report.kills = 37;
    // Balances past 32 bits stay exact.
    report.coins = 5'000'000'123;
    // The change is signed, since a run can end with fewer coins than it began with.
    report.coinDelta = -250;
    report.currentLevel = 13;
    report.endlessWave = 4;
    report.pending = true;
    report.pendingCoins = 27;
    report.gameSeconds = 61.5;
    report.wallSeconds = 2.25;
    // A float can't hold the half second at this size, so the value shows that the time keeps
    // double precision.
    report.firstFrameAt = 1798934400.5;
    // The frame count comes from these calls and isn't set by hand. Three equal times make median
    // and p99 both 4.0, however a percentile between samples is chosen.
    for (int i = 0; i < 3; ++i) report.AddFrame(4.0);
    EXPECT_EQ(json::parse(report.ToJson()), json::parse(R"({
        "scene": "Endless", "result": "lose", "level": 12, "kills": 37, "coins": 5000000123,
        "coin_delta": -250, "current_level": 13, "endless_wave": 4, "pending": true, "pending_coins": 27, "frames": 3,
        "game_seconds": 61.5, "wall_seconds": 2.25, "first_frame_at": 1798934400.5, "frame_ms": {"median": 4.0, "p99": 4.0}})"));
}

TEST(RunReport, WriteLeavesTheJsonInTheFileAndAFolderThatIsNotThereIsAFailure) {
    const app_test::ScratchFolder folder("report-write");
    brawler::RunReport report;
    report.scene = "Shop";
    ASSERT_TRUE(report.Write(folder.File("report.json")));
    // The file is the JSON plus exactly one newline.
    EXPECT_EQ(folder.Read("report.json"), report.ToJson() + "\n");

    // Must exist before the failing Write() to catch its message.
    engine::LogCapture log;
    const std::string nowhere = folder.File("no-such-folder/report.json");
    EXPECT_FALSE(report.Write(nowhere));
    EXPECT_TRUE(log.Has("Cannot write the report to " + nowhere));
}

using app_test::HeadlessRun;

TEST_F(HeadlessRun, AMenuRunReportsItsSceneFramesAndGameTime) {
    ASSERT_EQ(Run({"--seed", "7", "--frames", "30", "--report", ReportPath()}), 0);
    const json report = Report();
    EXPECT_EQ(report["scene"], "MainMenu");
    EXPECT_EQ(report["result"], "none");
    EXPECT_EQ(report["frames"], 30);
    // 30 steps of 1/60 s make 0.5 s of game time; the tolerance takes up the rounding of the sum.
    EXPECT_NEAR(report["game_seconds"].get<double>(), 30.0 / 60.0, 1e-4);
    EXPECT_EQ(report["coin_delta"], 0);
    EXPECT_EQ(report["current_level"], 1);
    // Real time differs between machines, so only what holds on each of them is checked: no
    // negative time, and p99 not below the median.
    EXPECT_GE(report["wall_seconds"].get<double>(), 0.0);
    EXPECT_GE(report["frame_ms"]["p99"].get<double>(), report["frame_ms"]["median"].get<double>());
}

TEST_F(HeadlessRun, AWonLevelReportsTheWinTheKillsAndTheCoinsPaid) {
    // --until-result ends the run at the outcome, so no frame count has to be guessed.
    ASSERT_EQ(Run({"--seed", "7", "--level", "1", "--autoplay", "--until-result", "--report", ReportPath()}), 0);
    const json report = Report();
    EXPECT_EQ(report["scene"], "GamePlay");
    EXPECT_EQ(report["result"], "win");
    EXPECT_EQ(report["level"], 1);
    EXPECT_GT(report["kills"].get<int>(), 0);
    EXPECT_GT(report["coin_delta"].get<long long>(), 0);
    // A fresh store: the balance is what this run paid.
    EXPECT_EQ(report["coins"], report["coin_delta"]);
    // Winning level 1 moves the player on to level 2; the menu run above stays at 1.
    EXPECT_EQ(report["current_level"], 2);
}

TEST_F(HeadlessRun, AReportThatCannotBeWrittenFailsTheRun) {
    // The frame itself runs, yet the exit code is 2, so a script can't take a lost report for
    // success.
    EXPECT_EQ(Run({"--frames", "1", "--report", ReportPath() + "/no-such-folder/report.json"}), 2);
}

} // namespace
