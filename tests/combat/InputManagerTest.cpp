/*
 * Checks how raw input turns into a side, -1 for left and 1 for right. The fixture listens to the
 * input manager's tap event and records each side it raises, while some tests also look at the
 * fighter's own queue. Input is fed first and takes effect in the next Step.
 */
#include <vector>

#include "combat/CombatFixture.h"
#include "engine/core/Log.h"
#include "game/combat/InputManager.h"

using namespace brawler;

namespace {

struct SideCase {
    int width;
    float x;
    int side;
};

class InputManagerTest : public combat_test::CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        // The event is static and outlives the test, so TearDown has to remove this listener
        // before its captured pointer goes stale.
        InputManager::OnTapClicked.Add(this, [this](int side) { sides.push_back(side); });
    }
    void TearDown() override {
        InputManager::OnTapClicked.RemoveAll(this);
        // Hit test and screen size are global too and would leak into the next test.
        engine::Input::SetUiHitTest(nullptr);
        engine::Input::SetScreenSize(1280, 720);
        CombatFixture::TearDown();
    }
    std::vector<int> sides;
};

TEST_F(InputManagerTest, SideOfTapByIntegerHalfWidth) {
    // Half the width is an integer division: 1281 / 2 is 640, so 640.0 already counts as right
    // although the true middle is 640.5.
    const SideCase cases[] = {
        {1280, 0.0f, -1}, {1280, 639.0f, -1}, {1280, 639.99f, -1}, {1280, 640.0f, 1},
        {1280, 1279.0f, 1}, {1281, 639.5f, -1}, {1281, 640.0f, 1}, {1281, 640.5f, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(InputManager::SideOf(c.x, c.width), c.side) << c.width << " " << c.x;
}

TEST_F(InputManagerTest, TapAtExactlyHalfTheWidthIsRight) {
    Build(false);
    engine::Input::SetScreenSize(1280, 720);
    engine::Input::FeedTap({640.0f, 300.0f});
    Step();
    engine::Input::FeedTap({639.0f, 300.0f});
    Step();
    EXPECT_EQ(sides, (std::vector<int>{1, -1}));
}

TEST_F(InputManagerTest, NoTapBeforeTheGameHasStarted) {
    Build(true);
    ASSERT_FALSE(game().IsGameStarted);
    Tap(-1);
    Step();
    EXPECT_TRUE(sides.empty());
    EXPECT_TRUE(player().inputQueue.empty());
    game().IsGameStarted = true;
    Tap(-1);
    Step();
    // One entry: the earlier tap was dropped, not kept until the start.
    EXPECT_EQ(sides, (std::vector<int>{-1}));
}

TEST_F(InputManagerTest, ArrowKeysAreQueuedEvenBeforeTheGameStarted) {
    Build(true);
    player().SetEnabled(true);
    player().state = PlayerState::Dead; // keeps the queue as it is
    engine::Input::FeedKeyDown(engine::Key::Right);
    engine::Input::FeedKeyDown(engine::Key::Left);
    Step();
    EXPECT_EQ(player().inputQueue, (std::deque<int>{-1, 1}));
}

TEST_F(InputManagerTest, TapsOnWidgetsNeverReachTheFighter) {
    Build(false);
    engine::Input::SetUiHitTest([](engine::Vec2 p) { return p.y < 100.0f; });
    engine::Input::FeedTap({100.0f, 50.0f});
    Step();
    engine::LogCapture log;
    // The same press as touch and as pointer in one frame must be reported once.
    engine::Input::FeedTouch(0, engine::TouchPhase::Began, {1000.0f, 40.0f});
    engine::Input::FeedPointerDown({1000.0f, 40.0f});
    Step();
    EXPECT_TRUE(sides.empty());
    EXPECT_EQ(log.Count("Touched the UI"), 1);
}

} // namespace
