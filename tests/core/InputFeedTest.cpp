/*
 * Checks that Input's feed observer hears enough to replay a frame: one test compares the events
 * heard with those expected, the other feeds them back through Input::Feed and looks at the
 * resulting state. Input is shared by the whole process, so both tests begin with a fresh one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "support/FreshProcess.h"

namespace {

using engine::Input;
using engine::InputEvent;
using Kind = InputEvent::Kind;

// Every way input is fed is heard, in the order it was fed, so that a recording
// keeps exactly what the frames were given.
TEST(InputFeed, TheObserverHearsEveryFeedInOrder) {
    testing_support::FreshProcess();
    std::vector<InputEvent> heard;
    Input::SetFeedObserver([&heard](const InputEvent& e) { heard.push_back(e); });
    Input::FeedPointerMove({1, 2});
    Input::FeedTap({3, 4});
    Input::FeedTouch(2, engine::TouchPhase::Began, {5, 6});
    Input::FeedKeyDown(engine::Key::Left);
    Input::FeedKeyUp(engine::Key::Left);
    Input::SetScreenSize(800, 600);
    // An empty observer ends the listening, so the tap at {9, 9} must not appear.
    Input::SetFeedObserver({});
    Input::FeedTap({9, 9});
    // Seven events for six feeds, because a tap is heard as a pointer down and a pointer up.
    const std::vector<InputEvent> expected = {
        InputEvent::Pointer(Kind::PointerMove, {1, 2}), InputEvent::Pointer(Kind::PointerDown, {3, 4}),
        InputEvent::Pointer(Kind::PointerUp, {3, 4}),    InputEvent::TouchAt(2, engine::TouchPhase::Began, {5, 6}),
        InputEvent::OfKey(Kind::KeyDown, engine::Key::Left), InputEvent::OfKey(Kind::KeyUp, engine::Key::Left),
        InputEvent::Screen(800, 600)};
    EXPECT_EQ(heard, expected);
}

// Fed again, what was heard leaves the input as the first feeding did.
TEST(InputFeed, FeedingTheHeardEventsAgainGivesTheSameFrame) {
    testing_support::FreshProcess();
    std::vector<InputEvent> heard;
    Input::SetFeedObserver([&heard](const InputEvent& e) { heard.push_back(e); });
    Input::FeedTap({100, 200});
    Input::FeedKeyDown(engine::Key::Right);
    Input::FeedTouch(1, engine::TouchPhase::Began, {7, 8});
    Input::SetFeedObserver({});

    // Wipes what the first feeding left, so the checks below see only the replay.
    testing_support::FreshProcess();
    for (const InputEvent& e : heard) Input::Feed(e);
    EXPECT_TRUE(Input::PointerDown());
    EXPECT_TRUE(Input::PointerUp());
    // The tap went down and up within this frame, so nothing is held.
    EXPECT_FALSE(Input::PointerHeld());
    EXPECT_EQ(Input::PointerPosition(), engine::Vec2(100, 200));
    EXPECT_TRUE(Input::KeyDown(engine::Key::Right));
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, engine::Vec2(7, 8));
}

} // namespace
