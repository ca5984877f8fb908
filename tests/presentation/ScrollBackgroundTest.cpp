/*
 * Checks a strip of tiles that scrolls without end: as the camera nears one end, the tile at the
 * other end is moved round to it. The tests build a strip, move the camera and run a frame per
 * move, then read tile positions through the component's layers and its leftIndex and rightIndex.
 * Those indexes form a ring over the layers, so order on screen and order in the list differ after
 * the first move. The parallax tests read the strip's own position instead.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "game/presentation/ScrollBackground.h"
#include "presentation/DressingFixture.h"
#include "support/TestNames.h"

namespace dressing_test {
namespace {

class DressingScroll : public DressingFixture {
protected:
    // Three (or more) tiles laid out left to right, centred on the origin.
    brawler::ScrollBackground& Build(float size, float speed, int tiles = 3) {
        engine::GameObject& strip = world().Create("Strip");
        for (int i = 0; i < tiles; ++i) {
            engine::GameObject& tile = world().Create("Tile" + std::to_string(i), &strip);
            // Three tiles of 40 stand at -40, 0 and 40; four tiles of 36 stand at -54, -18, 18 and
            // 54.
            tile.transform().localPosition = {(float(i) - 0.5f * float(tiles - 1)) * size, 0.0f};
        }
        auto& scroll = strip.Add<brawler::ScrollBackground>();
        scroll.backgroundSize = size;
        scroll.paralaxSpeed = speed;
        world().FlushAwake();
        return scroll;
    }
    void MoveCamera(float x) {
        camera().transform().localPosition = {x, 0.0f};
        Step();
    }
    static float X(const brawler::ScrollBackground& s, int index) {
        return s.layers[std::size_t(index)]->transform().position().x;
    }
};

struct RotationCase {
    float size;
    int tiles;
};

void PrintTo(const RotationCase& c, std::ostream* out) { *out << c.tiles << " tiles of " << c.size; }

std::string RotationName(const ::testing::TestParamInfo<RotationCase>& info) {
    return "Size" + testing_support::NumberPart(info.param.size) + "Tiles" + std::to_string(info.param.tiles);
}

class DressingScrollRotation : public DressingScroll, public ::testing::WithParamInterface<RotationCase> {};

// A camera moving steadily right: whenever it passes the rightmost tile's x less the
// view zone the leftmost tile goes to the right end, and leftIndex runs 0, 1, 2, 0...
TEST_P(DressingScrollRotation, RecyclesTheLeftmostTileToTheRightEnd) {
    const RotationCase c = GetParam();
    brawler::ScrollBackground& scroll = Build(c.size, 0.0f, c.tiles);
    std::vector<int> order{0};
    float cam = 0.0f;
    for (int frame = 0; frame < 4000; ++frame, cam += 0.1f) {
        const int oldLeft = scroll.leftIndex;
        // Taken before the frame runs, since the frame may move tiles. On frame 0 no tile is read
        // here, and the comparison with the old state begins with frame 1.
        const float oldRightX = frame == 0 ? 0.0f : X(scroll, scroll.rightIndex);
        MoveCamera(cam);
        if (frame > 0 && scroll.leftIndex != oldLeft) {
            order.push_back(scroll.leftIndex);
            EXPECT_GT(cam, oldRightX - scroll.viewZone);
            // The tile that was leftmost is now the rightmost one, one size further on.
            EXPECT_EQ(scroll.rightIndex, oldLeft);
            EXPECT_NEAR(X(scroll, oldLeft), oldRightX + c.size, 1e-3f);
        }
        // The tiles stay one size apart, in the order the indices say.
        for (int k = 1; k < c.tiles; ++k) {
            // Walks the ring from the left end: with leftIndex 2 and three tiles the order is 2,
            // 0, 1.
            const int i = (scroll.leftIndex + k) % c.tiles;
            const int prev = (scroll.leftIndex + k - 1) % c.tiles;
            ASSERT_NEAR(X(scroll, i) - X(scroll, prev), c.size, 1e-3f) << "frame " << frame;
        }
        // And the screen (17.78 either side of the camera) is always covered.
        ASSERT_LE(X(scroll, scroll.leftIndex) - c.size * 0.5f, cam - 17.7f) << "frame " << frame;
        ASSERT_GE(X(scroll, scroll.rightIndex) + c.size * 0.5f, cam + 17.7f) << "frame " << frame;
    }
    // Guards the reads below; the expected run is 0, 1, 2, 0, 1 with three tiles and 0, 1, 2, 3, 0
    // with four.
    ASSERT_GE(order.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(order[i], int(i) % c.tiles) << "step " << i;
}

INSTANTIATE_TEST_SUITE_P(Sizes, DressingScrollRotation,
                         ::testing::Values(RotationCase{36.0f, 3}, RotationCase{40.0f, 3}, RotationCase{36.0f, 4}),
                         RotationName);

TEST_F(DressingScroll, CameraGoingLeftRecyclesTheRightmostTile) {
    brawler::ScrollBackground& scroll = Build(40.0f, 0.0f);
    std::vector<int> order{scroll.leftIndex};
    for (float cam = 0.0f; cam > -300.0f; cam -= 0.1f) {
        MoveCamera(cam);
        if (scroll.leftIndex != order.back()) order.push_back(scroll.leftIndex);
        ASSERT_LE(X(scroll, scroll.leftIndex) - 20.0f, cam - 17.7f);
    }
    ASSERT_GE(order.size(), 4u);
    // Going left, the rightmost tile becomes the new left end, so the ring is walked backwards: 2
    // goes before 0, then 1 before 2.
    EXPECT_EQ((std::vector<int>{order[0], order[1], order[2], order[3]}), (std::vector<int>{0, 2, 1, 0}));
}

// stripX is where the strip must be once the camera has gone 10 units: 10 times the speed, so 6
// for 0.6.
struct ParallaxCase {
    float speed;
    float stripX;
};

void PrintTo(const ParallaxCase& c, std::ostream* out) { *out << "parallax speed " << c.speed; }

std::string ParallaxName(const ::testing::TestParamInfo<ParallaxCase>& info) {
    return "Speed" + testing_support::NumberPart(info.param.speed);
}

class DressingScrollParallax : public DressingScroll, public ::testing::WithParamInterface<ParallaxCase> {};

TEST_P(DressingScrollParallax, FollowsTheCameraByItsFraction) {
    const ParallaxCase c = GetParam();
    brawler::ScrollBackground& scroll = Build(36.0f, c.speed);
    MoveCamera(0.0f);
    for (int i = 1; i <= 10; ++i) MoveCamera(float(i));
    EXPECT_NEAR(scroll.transform().position().x, c.stripX, 1e-3f);
    EXPECT_NEAR(scroll.lastCamX, 10.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, DressingScrollParallax,
                         ::testing::Values(ParallaxCase{0.0f, 0.0f}, ParallaxCase{0.6f, 6.0f},
                                           ParallaxCase{0.9f, 9.0f}, ParallaxCase{1.0f, 10.0f}),
                         ParallaxName);

TEST_F(DressingScroll, AJumpFarAwayIsCaughtUpOneStepAFrame) {
    brawler::ScrollBackground& scroll = Build(40.0f, 0.0f);
    MoveCamera(0.0f);
    MoveCamera(400.0f);
    // One step right in the jump's frame: not there yet.
    EXPECT_LT(X(scroll, scroll.rightIndex) + 20.0f, 400.0f);
    // The rightmost tile is at 80 after the first step and needs a centre of at least 397.7, so
    // eight more steps of 40 are the least; twenty frames leave room.
    for (int i = 0; i < 20; ++i) MoveCamera(400.0f);
    EXPECT_LE(X(scroll, scroll.leftIndex) - 20.0f, 400.0f - 17.7f);
    EXPECT_GE(X(scroll, scroll.rightIndex) + 20.0f, 400.0f + 17.7f);
}

TEST_F(DressingScroll, MovedTilesLandOnTheLineYZero) {
    brawler::ScrollBackground& scroll = Build(40.0f, 0.0f);
    for (const auto& tile : world().Find("Strip")->Children()) tile->transform().localPosition.y = 3.0f;
    MoveCamera(0.0f);
    // Called directly, with the camera still: the left tile goes from -40 to 40 + 40 = 80, and the
    // y of 3 it was given above must not survive the move.
    scroll.ScrollRight();
    EXPECT_FLOAT_EQ(X(scroll, scroll.rightIndex), 80.0f);
    EXPECT_FLOAT_EQ(scroll.layers[std::size_t(scroll.rightIndex)]->transform().position().y, 0.0f);
}

TEST_F(DressingScroll, GetScreenSizeLogsTheCorners) {
    brawler::ScrollBackground& scroll = Build(36.0f, 1.0f);
    MoveCamera(0.0f);
    scroll.GetScreenSize();
    // With the camera at the origin the corners are the half extents: 10 high and 10 * 16 / 9 =
    // 17.78 wide.
    EXPECT_TRUE(log().Has("X1: (-17.78, -10.00, 0.00)"));
    EXPECT_TRUE(log().Has("X2: (17.78, 10.00, 0.00)"));
}

} // namespace
} // namespace dressing_test
