/*
 * Checks which widget the event system finds under a canvas point, and how that answer reaches the
 * input layer's over-UI queries. Each test builds a small tree under a canvas through the fixture
 * and flushes pending awakes before asking. Most tests then query EventSystem or Input directly,
 * without running a frame. The last one runs whole frames, since it depends on the event pass
 * coming before component updates within a frame.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"
#include "ui/UiFixture.h"

using engine::Image;
using engine::Vec2;
using engine::Widget;
using engine::EventSystem;

namespace ui_test {

class HitTestTest : public UiFixture {};

TEST_F(HitTestTest, PicksTheTopmostWidget) {
    auto& canvas = MakeCanvas();
    Image& back = MakeImage(canvas, "back", {640, 360}, {400, 400});
    Image& front = MakeImage(canvas, "front", {640, 360}, {100, 100});
    // The offset is from back's pivot, so child is centred at 640 + 150 = 790 and spans x
    // 760..820. That is inside back (x 440..840) but clear of front (x 590..690), so each point
    // below has one expected winner.
    Image& child = MakeImage(back.gameObject(), "child", {150, 0}, {60, 60});
    world().FlushAwake();

    // The later sibling is drawn above the earlier one's whole subtree.
    EXPECT_EQ(EventSystem::WidgetAt({640, 360}), &front);
    EXPECT_EQ(EventSystem::WidgetAt({790, 360}), &child);
    EXPECT_EQ(EventSystem::WidgetAt({500, 250}), &back);
    EXPECT_EQ(EventSystem::WidgetAt({100, 100}), nullptr);
}

TEST_F(HitTestTest, SkipsWhatCannotCatchThePointer) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas below can capture nothing and must reach
        // whatever they change through the image they are given.
        void (*change)(Image& top);
    };
    const Case cases[] = {
        {"inactive object", [](Image& top) { top.gameObject().SetActive(false); }},
        {"inactive parent", [](Image& top) { top.gameObject().Parent()->SetActive(false); }},
        {"not a raycast target", [](Image& top) { top.raycastTarget = false; }},
        {"disabled component", [](Image& top) { top.SetEnabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the previous case's tree, whose widgets would otherwise still lie under the same
        // point.
        world().Clear();
        auto& canvas = MakeCanvas();
        Image& below = MakeImage(canvas, "below", {640, 360}, {300, 300});
        // Gives top a parent of its own, so the inactive parent case can switch that off without
        // also hiding below.
        auto& group = world().Create("group", &canvas);
        Image& top = MakeImage(group, "top", {640, 360}, {300, 300});
        world().FlushAwake();
        // Shows that top catches the point before the change, so a different answer afterwards
        // must come from the change.
        ASSERT_EQ(EventSystem::WidgetAt({640, 360}), &top);
        c.change(top);
        EXPECT_EQ(EventSystem::WidgetAt({640, 360}), &below);
    }
}

TEST_F(HitTestTest, HigherCanvasOrderWinsWhateverTheCreationOrder) {
    // The canvas with the higher order is made first, so a hit test that went by creation order
    // alone would pick onLow and fail.
    auto& high = MakeCanvas(5, "high");
    Image& onHigh = MakeImage(high, "onHigh", {640, 360}, {200, 200});
    auto& low = MakeCanvas(1, "low");
    MakeImage(low, "onLow", {640, 360}, {200, 200});
    world().FlushAwake();
    EXPECT_EQ(EventSystem::WidgetAt({640, 360}), &onHigh);

    // No frame runs before the next query, so the hit test has to read the active state as it
    // stands now.
    high.SetActive(false);
    EXPECT_EQ(EventSystem::WidgetAt({640, 360})->gameObject().Name(), "onLow");
}

TEST_F(HitTestTest, FollowsScaleAndRotationOfTheRect) {
    auto& canvas = MakeCanvas();
    auto& dialog = world().Create("dialog", &canvas);
    dialog.transform().localPosition = {640, 360};
    dialog.transform().localScale = {2, 2};
    Image& button = MakeImage(dialog, "button", {50, 0}, {40, 20});
    world().FlushAwake();
    // Scaled twice: centre at 740, 80 x 40 pixels.
    EXPECT_EQ(button.CanvasRect(), (engine::Rect{700, 340, 80, 40}));
    // The rect spans x 700..780, so 775 is 5 pixels inside the right edge and 785 is 5 pixels
    // outside it.
    EXPECT_EQ(EventSystem::WidgetAt({775, 355}), &button);
    EXPECT_EQ(EventSystem::WidgetAt({785, 360}), nullptr);

    dialog.transform().localScale = {1, 1};
    button.gameObject().transform().localPosition = {0, 0};
    // Both points below tell the turned rect from the unturned one. Turned, it spans x 630..650
    // and y 340..380, which holds y 378 but not x 658; unturned, at 40 x 20, it would give the
    // opposite answers.
    button.gameObject().transform().localRotation = 90;
    // Turned a quarter: 20 wide and 40 tall on the canvas.
    EXPECT_TRUE(button.ContainsCanvasPoint({640, 378}));
    EXPECT_FALSE(button.ContainsCanvasPoint({658, 360}));
}

TEST_F(HitTestTest, PointerOverUiAnswersFromTheHitTest) {
    auto& canvas = MakeCanvas();
    Image& panel = MakeImage(canvas, "panel", {200, 200}, {100, 100});
    world().FlushAwake();
    EventSystem::Install();
    EXPECT_TRUE(engine::Input::IsOverUI({200, 200}));
    EXPECT_FALSE(engine::Input::IsOverUI({900, 600}));
    panel.raycastTarget = false;
    EXPECT_FALSE(engine::Input::IsOverUI({200, 200}));
}

// A tap on a close button hides the panel in the event pass; the game's update that
// follows must still see the tap as one on the interface.
class HideOnClick : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;
    bool seenOverUi = false;
    bool checked = false;
    void Update() override {
        // Only the frame with the press is recorded, so quiet frames can't overwrite the answer.
        // The checked flag tells a false answer from a press that never arrived.
        if (!engine::Input::PointerDown()) return;
        checked = true;
        seenOverUi = engine::Input::IsPointerOverUI();
    }
};

TEST_F(HitTestTest, ATapThatClosesADialogDoesNotFallThrough) {
    auto& canvas = MakeCanvas();
    Image& close = MakeImage(canvas, "close", {640, 360}, {100, 100});
    auto& button = close.gameObject().Add<engine::Button>();
    // The object is switched off during the event pass, so a fresh hit test made from the
    // watcher's Update would find nothing at this point.
    button.onClick.Add(nullptr, [&close] { close.gameObject().SetActive(false); });
    // The watcher sits outside the canvas, so hiding the button doesn't stop its Update.
    auto& watcher = world().Create("watcher").Add<HideOnClick>();
    world().FlushAwake();
    Frame();

    Tap({640, 360});
    EXPECT_FALSE(close.gameObject().activeSelf());
    EXPECT_TRUE(watcher.checked);
    EXPECT_TRUE(watcher.seenOverUi);
    // Next frame the answer is live again.
    Frame();
    EXPECT_FALSE(engine::Input::IsPointerOverUI());
}

} // namespace ui_test
