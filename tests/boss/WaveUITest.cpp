/*
 * Tests the arrow bar by loading rows, running them and entering sides directly. LoadData makes a
 * row within the wave's bounds, Run starts its time bar, and PlayerInput checks one arrow at a
 * time until the row completes, fails or runs out of time. How full the time bar is on completion
 * decides about praise and the streak of perfect rows. Many tests set Speed to 0 or call
 * PlayerInput without stepping frames, so that the time value stays under their control.
 */
#include <set>

#include <nlohmann/json.hpp>

#include "boss/BossFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

using namespace brawler;
using boss_test::BarEvents;

namespace {

// The arrow bar on its own: the duel's interface is shown, but no duel runs.
class BossWaveUITest : public boss_test::BossFixture {
protected:
    // Once the interface has been shown and flushed, the bar already holds its first row.
    // StartDuel is not called, so nothing reloads or runs the bar behind a test's back.
    void SetUp() override {
        BossFixture::SetUp();
        BuildDuel();
        duel().bossUI->SetActive(true);
        world().FlushAwake();
    }

    static std::shared_ptr<const BWave> Wave(int min, int max) {
        BWave wave;
        wave.MinNumber = min;
        wave.MaxNumber = max;
        return std::make_shared<const BWave>(wave);
    }

    // Taps the current row right from its first arrow, all but `leave` arrows.
    void TapRow(int leave = 0) {
        // Works only on a running row with no input yet, because it answers from index 0. No frame
        // passes between the taps, so the time bar does not move meanwhile.
        const int n = int(bar().waveButtons.size());
        for (int i = 0; i < n - leave; ++i) bar().PlayerInput(bar().waveButtons[std::size_t(i)]->Side);
    }

    int Plays(const std::string& clip) { return audio().PlayCount(clip); }
    // One of three clips is chosen for praise, so tests check the sum.
    int Praise() { return Plays("wave1_good") + Plays("wave2_nice") + Plays("wave3_impressive"); }
};

struct RowSizeCase {
    int min, max;
    std::set<int> sizes;
};

TEST_F(BossWaveUITest, RowSizesStayWithinTheBoundsWithTheUpperOneExcluded) {
    // The upper bound is left out, so 3 to 5 gives 3 or 4. Equal bounds are the exception: 4 to 4
    // gives 4, not an empty row.
    const RowSizeCase cases[] = {{3, 5, {3, 4}}, {4, 4, {4}}, {1, 2, {1}}, {2, 6, {2, 3, 4, 5}}};
    for (const auto& c : cases) {
        std::set<int> seen;
        // With 200 draws it is very unlikely that one of at most four sizes never turns up.
        for (int i = 0; i < 200; ++i) {
            bar().LoadData(Wave(c.min, c.max));
            seen.insert(int(bar().waveButtons.size()));
            // Ends the frame, so that the buttons of the replaced row are gone before the next
            // load.
            Step();
        }
        EXPECT_EQ(seen, c.sizes) << c.min << ".." << c.max;
    }
}

TEST_F(BossWaveUITest, ArrowsAreLeftOrRightAndLaidOutInOneRow) {
    int left = 0, right = 0;
    for (int i = 0; i < 50; ++i) {
        bar().LoadData(Wave(4, 4));
        Step();
        // Lower than any real position, so the first arrow of each row passes the comparison.
        float lastX = -1e9f;
        for (const auto& button : bar().waveButtons) {
            ASSERT_TRUE(button);
            (button->Side < 0 ? left : right) += 1;
            EXPECT_EQ(button->gameObject().Parent(), bar().content.Get());
            const float x = button->transform().localPosition.x;
            EXPECT_GT(x, lastX);
            lastX = x;
        }
    }
    // 50 rows of 4 make 200 arrows, about 100 for each side if both are equally likely; 60 leaves
    // wide room for chance.
    EXPECT_GT(left, 60);
    EXPECT_GT(right, 60);
    // Only the new row is left under the content once the frame has ended.
    EXPECT_EQ(bar().content->Children().size(), 4u);
}

TEST_F(BossWaveUITest, TheFirstRunShowsTheRowMadeAtCreationWithAnEmptyTimeBar) {
    ASSERT_FALSE(bar().waveButtons.empty());
    const auto before = bar().waveButtons;
    EXPECT_FALSE(bar().isRunning);
    EXPECT_FLOAT_EQ(bar().transform().localScale.x, 0.0f);
    bar().Run();
    EXPECT_TRUE(bar().isRunning);
    // Run must start the row that is already there and not draw another one.
    EXPECT_EQ(bar().waveButtons, before);
    EXPECT_FLOAT_EQ(bar().TimeValue(), 0.0f);
    // The bar opens from scale 0 to full size, and 0.6 seconds is enough for that.
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(bar().transform().localScale.x, 1.0f);
}

TEST_F(BossWaveUITest, AMatchedRowCompletesOnItsLastArrowWithOneSoundLessThanArrows) {
    for (int n : {3, 4, 5}) {
        bar().LoadData(Wave(n, n));
        bar().Run();
        audio().ClearHistory();
        BarEvents events;
        TapRow(1);
        EXPECT_EQ(events.completed, 0);
        bar().PlayerInput(bar().waveButtons.back()->Side);
        EXPECT_EQ(events.completed, 1) << n;
        EXPECT_EQ(events.failed, 0);
        // The last arrow completes the row without the tap sound: 4 arrows give 3 sounds.
        EXPECT_EQ(Plays("wave_tap_correct"), n - 1) << n;
        EXPECT_FALSE(bar().isRunning);
        // A finished row takes no more taps.
        bar().PlayerInput(-1);
        bar().PlayerInput(1);
        // Gives a time bar that was still running the chance to report a late failure.
        Frames(200);
        EXPECT_EQ(events.completed, 1);
        EXPECT_EQ(events.failed, 0);
        for (const auto& button : bar().waveButtons) EXPECT_EQ(button->Type, WaveButtonType::Correct);
    }
}

TEST_F(BossWaveUITest, AWrongFirstTapFailsAtOnceAndEndsTheRow) {
    bar().LoadData(Wave(4, 4));
    bar().Run();
    Frames(10);
    BarEvents events;
    const float value = bar().TimeValue();
    // Sides are -1 and 1, so the negated one is wrong for the first arrow.
    const int wrong = -bar().waveButtons.front()->Side;
    bar().PlayerInput(wrong);
    EXPECT_EQ(events.failed, 1);
    EXPECT_EQ(events.completed, 0);
    EXPECT_EQ(Plays("wave_tap_fail"), 1);
    EXPECT_EQ(bar().waveButtons.front()->Type, WaveButtonType::Fail);
    // Both sides are tried, so one of them would match whatever arrow comes next. inputCount stays
    // at 1, the wrong tap alone.
    for (int side : {1, -1, 1, -1}) bar().PlayerInput(side);
    Frames(300);
    EXPECT_EQ(events.failed, 1);
    EXPECT_EQ(events.completed, 0);
    // The time value is the one from the moment of the mistake, so the failure also stopped the
    // bar and it cannot fail a second time by running out.
    EXPECT_FLOAT_EQ(bar().TimeValue(), value);
    EXPECT_EQ(bar().inputCount, 1);
}

struct TimingCase {
    float value;
    // The window for a perfect row reaches perfectDelta to each side of perfectValue. Praise does
    // not follow this window: 0.8 can be perfect without praise, and 0.7 praised without being
    // perfect.
    float perfectValue, perfectDelta;
    bool perfect;
    bool praise;
};

TEST_F(BossWaveUITest, TheTimeBarValueJudgesPerfectRowsAndPraise) {
    const TimingCase cases[] = {
        // The construction defaults: a window of 0.75 .. 0.85.
        {0.8f, 0.8f, 0.05f, true, false},
        {0.5f, 0.8f, 0.05f, false, true},
        {0.9f, 0.8f, 0.05f, false, false},
        {0.75f, 0.8f, 0.05f, false, false},
        // The duel's own values: a window of 0.4 .. 0.6, inside the praise.
        {0.5f, 0.5f, 0.1f, true, true},
        {0.7f, 0.5f, 0.1f, false, true},
        {0.3f, 0.5f, 0.1f, false, true},
    };
    PerfectController& popup = *PerfectController::Instance;
    for (const auto& c : cases) {
        bar().perfectValue = c.perfectValue;
        bar().perfectDelta = c.perfectDelta;
        bar().Speed = 0.0f;
        bar().LoadData(Wave(3, 3));
        bar().Run();
        // Set after Run, because a run begins with an empty time bar; Speed 0 then keeps the value
        // in place until the row is complete.
        bar().slider->value = c.value;
        // Starting from 5 tells both results apart: a perfect row raises the streak to 6, any
        // other completed row sets it back to 0.
        popup.number = 5;
        audio().ClearHistory();
        engine::LogCapture log;
        TapRow();
        EXPECT_EQ(log.Count("Perfect"), c.perfect ? 1 : 0) << c.value;
        EXPECT_EQ(popup.number, c.perfect ? 6 : 0) << c.value;
        EXPECT_EQ(Praise(), c.praise ? 1 : 0) << c.value;
        Seconds(1.0f);
    }
}

TEST_F(BossWaveUITest, APerfectRowPopsTheStreakUpWithItsNumber) {
    bar().Speed = 0.0f;
    PerfectController& popup = *PerfectController::Instance;
    for (int streak = 1; streak <= 2; ++streak) {
        bar().LoadData(Wave(3, 3));
        bar().Run();
        // The middle of the window, so both rows are perfect and the streak counts 1, then 2.
        bar().slider->value = bar().perfectValue;
        TapRow();
        EXPECT_EQ(popup.number, streak);
        EXPECT_TRUE(popup.gameObject().activeSelf());
        const StageNumber& digits = *popup.stageNumber;
        EXPECT_EQ(digits.numberOne->sprite, "digit_0");
        EXPECT_EQ(digits.numberTwo->sprite, "digit_" + std::to_string(streak));
        // The popup switches itself off after scaleDuration; the extra 0.1 seconds is margin. The
        // second round therefore shows that it comes up again.
        Seconds(popup.scaleDuration + 0.1f);
        EXPECT_FALSE(popup.gameObject().activeSelf());
    }
}

TEST_F(BossWaveUITest, AFullTimeBarFailsOnceOnTheFirstFramePast099) {
    bar().Speed = 0.4f;
    bar().Run();
    BarEvents events;
    float before = 0.0f;
    // Keeps the value from before each step, so the failing frame is bracketed: at most 0.99
    // before it and above 0.99 after it. The second condition ends the loop if the bar fills
    // without an event.
    while (events.failed == 0 && bar().TimeValue() < 1.0f) {
        before = bar().TimeValue();
        Step();
    }
    EXPECT_EQ(events.failed, 1);
    EXPECT_LE(before, 0.99f);
    EXPECT_GT(bar().TimeValue(), 0.99f);
    EXPECT_FALSE(bar().isRunning);
    // About 0.99 / Speed seconds for any row.
    EXPECT_NEAR(engine::Time::Now(), 0.99 / 0.4, 2.0 * kDt);
    Frames(120);
    EXPECT_EQ(events.failed, 1);
    EXPECT_EQ(events.completed, 0);
    EXPECT_FALSE(bar().waveButtons.empty());
}

TEST_F(BossWaveUITest, HideStopsTheTimeBarWithoutAnEvent) {
    bar().Speed = 0.4f;
    bar().Run();
    Frames(30);
    BarEvents events;
    bar().Hide();
    const float value = bar().TimeValue();
    EXPECT_FLOAT_EQ(bar().transform().localScale.x, 0.0f);
    // Longer than the 2.475 seconds a full run takes at this speed, so a bar still running would
    // have failed by now.
    Seconds(4.0f);
    EXPECT_EQ(events.failed, 0);
    EXPECT_EQ(events.completed, 0);
    EXPECT_FLOAT_EQ(bar().TimeValue(), value);
    EXPECT_FLOAT_EQ(bar().transform().localScale.x, 0.0f);
    // Even the right answer is ignored while the bar is hidden.
    bar().PlayerInput(bar().waveButtons.front()->Side);
    EXPECT_EQ(bar().inputCount, 0);
}

TEST_F(BossWaveUITest, AMissingWaveIsLoggedAndLeavesNoRow) {
    engine::LogCapture log;
    bar().LoadData(nullptr);
    EXPECT_EQ(log.Count("Wave Null"), 1);
    EXPECT_TRUE(bar().waveButtons.empty());
    // The old buttons leave the content only when the frame ends, although the list of arrows is
    // empty at once.
    Step();
    EXPECT_TRUE(bar().content->Children().empty());
}

TEST_F(BossWaveUITest, TheDuelWaveAssetGivesRowsOfThreeOrFour) {
    const auto wave = BWave::Load("BWave/LevelDuel");
    EXPECT_EQ(wave->MinNumber, 3);
    // The upper bound is excluded when a row is made, so 5 means at most four arrows.
    EXPECT_EQ(wave->MaxNumber, 5);
    EXPECT_FLOAT_EQ(bar().Speed, 0.4f);
    // Bounds in the wrong order are refused when the data is read, before a row could be made from
    // them.
    EXPECT_THROW(BWave::FromJson(nlohmann::json{{"MinNumber", 4}, {"MaxNumber", 3}}, "BWave/Bad"),
                 engine::AssetError);
}

} // namespace
