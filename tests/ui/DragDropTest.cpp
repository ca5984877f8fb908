/*
 * Tests drag and drop by event order. A draggable icon and a slot write what they hear into one
 * global list, and each test performs a pointer gesture and compares the list. A gesture becomes a
 * drag only after the pointer has moved far enough from the press; then come begin, a drag per
 * frame, a drop if a slot lies under the release, and finally end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/BeginDragHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/DropHandler.h"
#include "engine/ui/EndDragHandler.h"
#include "ui/UiFixture.h"

using engine::PointerEventData;
using engine::Vec2;

namespace ui_test {

// Outlives the single tests, so SetUp empties it; otherwise events from an earlier test would be
// counted.
std::vector<std::string> g_events;

// A dragged icon that records what it hears.
class Draggable : public engine::Component,
                  public engine::BeginDragHandler,
                  public engine::DragHandler,
                  public engine::EndDragHandler {
public:
    Vec2 lastPosition;
    void OnBeginDrag(const PointerEventData& d) override {
        g_events.push_back("begin " + gameObject().Name());
        lastPosition = d.position;
    }
    void OnDrag(const PointerEventData& d) override {
        g_events.push_back("drag");
        lastPosition = d.position;
    }
    void OnEndDrag(const PointerEventData& d) override {
        g_events.push_back("end " + gameObject().Name());
        lastPosition = d.position;
    }
};

// A slot that records drops, with the object that was dragged.
class Slot : public engine::Component, public engine::DropHandler {
public:
    void OnDrop(const PointerEventData& d) override {
        // The dragged object may be null, in which case the entry shows a question mark.
        g_events.push_back("drop " + gameObject().Name() + " <- " + (d.pointerDrag ? d.pointerDrag->Name() : "?"));
    }
};

class DragDropTest : public UiFixture {
protected:
    void SetUp() override {
        g_events.clear();
        auto& canvas = MakeCanvas();
        icon = &MakeImage(canvas, "icon", {200, 360}, {100, 100}).gameObject().Add<Draggable>();
        auto& slot = MakeImage(canvas, "slot", {900, 360}, {120, 120});
        slot.gameObject().Add<Slot>();
        // A frame inside the slot: drops on it reach the slot above it.
        MakeImage(slot.gameObject(), "frame", {0, 0}, {60, 60});
        world().FlushAwake();
        Frame();
    }
    Draggable* icon = nullptr;
};

TEST_F(DragDropTest, DropReachesTheSlotBeforeTheDragEnds) {
    Swipe({200, 360}, {900, 360}, 4);
    // The shortest full sequence is begin, one drag, drop and end; the check also guards the index
    // arithmetic below.
    ASSERT_GE(g_events.size(), 4u);
    EXPECT_EQ(g_events.front(), "begin icon");
    // Drop comes before end, so by the time the icon hears the end, the slot has already dealt
    // with it.
    EXPECT_EQ(g_events[g_events.size() - 2], "drop slot <- icon");
    EXPECT_EQ(g_events.back(), "end icon");
    EXPECT_EQ(icon->lastPosition, (Vec2{900, 360}));
}

TEST_F(DragDropTest, DragIsHeardEveryFrameWhileHeld) {
    Down({200, 360});
    Move({220, 360});
    Frames(3);   // held still: still dragging
    Up({220, 360});
    // One drag for the move and three for the still frames. The release adds none, and no slot
    // lies there to hear a drop.
    const std::vector<std::string> expected{"begin icon", "drag", "drag", "drag", "drag", "end icon"};
    EXPECT_EQ(g_events, expected);
}

TEST_F(DragDropTest, SmallMovesAreNotADrag) {
    Down({200, 360});
    // The distance is sqrt(36 + 16), about 7.2.
    Move({206, 364});   // under 8 pixels from the press
    Up({206, 364});
    EXPECT_TRUE(g_events.empty());
}

TEST_F(DragDropTest, ReleaseOutsideAnySlotOnlyEndsTheDrag) {
    Swipe({200, 360}, {600, 100});
    EXPECT_EQ(g_events.back(), "end icon");
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // entry begins with drop.
    for (const auto& e : g_events) EXPECT_EQ(e.rfind("drop", 0), std::string::npos) << e;
}

TEST_F(DragDropTest, DropOnAChildOfTheSlotReachesTheSlot) {
    // This point is on the inner frame, which has no drop handler, so the drop must climb to its
    // parent.
    Swipe({200, 360}, {905, 365});
    ASSERT_GE(g_events.size(), 2u);
    EXPECT_EQ(g_events[g_events.size() - 2], "drop slot <- icon");
}

TEST_F(DragDropTest, ADragThatStartsOnAButtonCancelsItsClick) {
    int clicks = 0;
    auto& button = icon->gameObject().Add<engine::Button>();
    button.onClick.Add(nullptr, [&clicks] { ++clicks; });
    world().FlushAwake();
    // Ends at x 240, still on the icon, whose right edge is at 250. Press and release share one
    // button, so only the drag can be what stops the click.
    Swipe({200, 360}, {240, 360});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(g_events.back(), "end icon");
    // The cancelling covers that one press only. The icon is still here because Draggable records
    // positions without moving.
    Tap({200, 360});
    EXPECT_EQ(clicks, 1);
}

} // namespace ui_test
