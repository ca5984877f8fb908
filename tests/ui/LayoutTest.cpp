/*
 * Checks how objects are placed against the canvas or a parent widget, and how the resulting rects
 * follow pivots and scale. The expected values come from a 1280 x 720 canvas with y growing
 * downwards. Positions and rects are read straight after each change, without running a frame, so
 * they must be worked out from the current transforms.
 */
#include <gtest/gtest.h>

#include "engine/ui/Anchor.h"
#include "engine/ui/Widget.h"
#include "ui/UiFixture.h"

using engine::Anchor;
using engine::Rect;
using engine::Vec2;
using engine::Widget;

namespace ui_test {

class LayoutTest : public UiFixture {};

TEST_F(LayoutTest, AnchorsOnTheCanvasAreScreenFractions) {
    auto& canvas = MakeCanvas();
    struct Case {
        Vec2 anchor, offset, expected;
    };
    // The position is the anchor fraction of the canvas size plus the offset. For the third case
    // that is 1280 - 60 = 1220 across and 0 + 50 = 50 down.
    const Case cases[] = {
        {{0, 0}, {0, 0}, {0, 0}},
        {{0.5f, 0.5f}, {0, 0}, {640, 360}},
        {{1, 0}, {-60, 50}, {1220, 50}},
        {{0.5f, 1}, {0, -40}, {640, 680}},
    };
    for (const Case& c : cases) {
        auto& o = world().Create("o", &canvas);
        Anchor(o, c.anchor, c.offset);
        EXPECT_EQ(o.transform().position(), c.expected);
    }
}

TEST_F(LayoutTest, AnchorsInAWidgetFollowItsPivot) {
    auto& canvas = MakeCanvas();
    auto& panel = world().Create("panel", &canvas);
    Anchor(panel, {0.5f, 0.5f});
    auto& w = panel.Add<Widget>();
    w.size = {600, 400};
    auto& topLeftItem = world().Create("close", &panel);
    topLeftItem.Add<Widget>().size = {80, 80};
    Anchor(topLeftItem, {1, 0}, {-50, 50});
    // The panel is 600 x 400 around its centre at 640, 360, so its top-right corner is at 940, 160
    // and the offset leads to 890, 210.
    EXPECT_EQ(topLeftItem.transform().position(), (Vec2{640 + 300 - 50, 360 - 200 + 50}));

    // A pivot at the top-left corner moves the parent's rect, not the anchor fraction.
    w.pivot = {0, 0};
    // Anchored again so that the position is worked out from the new pivot. The panel now starts
    // at 640, 360, which puts its top-right corner at 1240, 360.
    Anchor(topLeftItem, {1, 0}, {-50, 50});
    EXPECT_EQ(topLeftItem.transform().position(), (Vec2{640 + 600 - 50, 360 + 50}));
}

TEST_F(LayoutTest, StretchFillsTheParentLessTheMargin) {
    auto& canvas = MakeCanvas();
    auto& backdrop = world().Create("backdrop", &canvas);
    auto& w = backdrop.Add<Widget>();
    engine::Stretch(backdrop);
    EXPECT_EQ(w.CanvasRect(), (Rect{0, 0, 1280, 720}));

    w.pivot = {0, 1};
    engine::Stretch(backdrop, 20);
    // The margin comes off both sides, 1280 - 40 by 720 - 40, and the bottom-left pivot set above
    // must not shift the result.
    EXPECT_EQ(w.CanvasRect(), (Rect{20, 20, 1240, 680}));
}

TEST_F(LayoutTest, KnowsWhatLivesUnderACanvas) {
    auto& canvas = MakeCanvas();
    auto& deep = world().Create("deep", &world().Create("group", &canvas));
    auto& street = world().Create("street");
    // The object that holds the canvas counts as being under it.
    EXPECT_TRUE(engine::Canvas::IsUnderCanvas(canvas));
    EXPECT_TRUE(engine::Canvas::IsUnderCanvas(deep));
    EXPECT_FALSE(engine::Canvas::IsUnderCanvas(street));
    EXPECT_EQ(engine::Canvas::RootOf(deep), canvas.Get<engine::Canvas>());
}

TEST_F(LayoutTest, ScalingADialogScalesItsChildrenAroundItsPivot) {
    auto& canvas = MakeCanvas();
    auto& content = world().Create("content", &canvas);
    content.transform().localPosition = {640, 360};
    auto& button = world().Create("next", &content);
    button.transform().localPosition = {100, 150};
    auto& w = button.Add<Widget>();
    w.size = {160, 70};
    content.transform().localScale = {4, 4};
    // The offset from the dialog's pivot scales along with the size: the centre moves to 640 + 4 *
    // 100 = 1040 and 360 + 4 * 150 = 960, and 160 x 70 becomes 640 x 280.
    EXPECT_EQ(w.CanvasRect(), (Rect{640 + 400 - 320, 360 + 600 - 140, 640, 280}));
    content.transform().localScale = {1, 1};
    EXPECT_EQ(w.CanvasRect(), (Rect{740 - 80, 510 - 35, 160, 70}));
    EXPECT_EQ(w.CanvasCenter(), (Vec2{740, 510}));
}

} // namespace ui_test
