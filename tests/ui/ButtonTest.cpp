/*
 * Drives a Button with fed pointer input and scripted clicks, and checks what its listeners hear
 * and how its face looks. Each test starts from two buttons on one canvas. The pointer helpers
 * feed an event and run one frame, so a check right after a helper sees that frame's result.
 * EventSystem decides which widget a point hits, and a Button on that widget or on its parent
 * reacts.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UiFixture.h"

using engine::Button;
using engine::EventSystem;
using engine::Image;
using engine::Vec2;

namespace ui_test {

class ButtonTest : public UiFixture {
protected:
    // The face covers x 540 to 740 and y 320 to 400, the other button x 140 to 260 and y 560 to
    // 640. The points used in the tests are chosen against these edges, so moving or resizing
    // either button changes what they hit.
    void SetUp() override {
        auto& canvas = MakeCanvas();
        face = &MakeImage(canvas, "play", {640, 360}, {200, 80});
        button = &face->gameObject().Add<Button>();
        button->onClick.Add(nullptr, [this] { ++clicks; });
        other = &MakeImage(canvas, "other", {200, 600}, {120, 80});
        other->gameObject().Add<Button>();
        world().FlushAwake();
        Frame();
    }
    Image* face = nullptr;
    Image* other = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ButtonTest, ATapClicksOnce) {
    Tap({640, 360});
    EXPECT_EQ(clicks, 1);
    Frames(3);
    EXPECT_EQ(clicks, 1);
    Tap({700, 380});
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, PressAndReleaseOverSeveralFramesClicksOnRelease) {
    Down({640, 360});
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(clicks, 0);
    Move({650, 365});
    EXPECT_EQ(clicks, 0);
    Up({650, 365});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->IsPressed());
}

TEST_F(ButtonTest, PressesThatEndElsewhereDoNotClick) {
    struct Case {
        const char* name;
        Vec2 down, up;
    };
    const Case cases[] = {
        {"released off the button", {640, 360}, {640, 600}},
        {"released on another button", {640, 360}, {200, 600}},
        {"pressed elsewhere, released on it", {200, 600}, {640, 360}},
        {"pressed on nothing, released on it", {1000, 100}, {640, 360}},
    };
    // The click count is not reset between cases, so a stray click fails its own case and the ones
    // after it. Each case ends with a release, which leaves the pointer up for the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Down(c.down);
        Move(c.up);
        Up(c.up);
        EXPECT_EQ(clicks, 0);
    }
}

TEST_F(ButtonTest, DisabledButtonsDoNotClickButStillCatchThePointer) {
    button->SetInteractable(false);
    Tap({640, 360});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(EventSystem::WidgetAt({640, 360}), face);
    EXPECT_FALSE(EventSystem::Click(face->gameObject()));

    // Switched off while held: the release does not click either.
    button->SetInteractable(true);
    Down({640, 360});
    // Writing the field directly bypasses SetInteractable, so the release itself has to look at
    // the flag.
    button->interactable = false;
    Up({640, 360});
    EXPECT_EQ(clicks, 0);
}

// What the game hears of a press on a disabled button: one refusal for a press that
// begins and ends on it, nothing for presses that only pass over it.
TEST_F(ButtonTest, APressOnADisabledButtonIsRefusedOnlyWhenItBeginsAndEndsThere) {
    int refusals = 0;
    button->onRefused.Add(nullptr, [&refusals] { ++refusals; });
    struct Case {
        const char* name;
        bool interactable;
        Vec2 down, up;
        int refused;
    };
    const Case cases[] = {
        {"a tap on it", false, {640, 360}, {640, 360}, 1},
        {"released off it", false, {640, 360}, {640, 600}, 0},
        {"pressed elsewhere, released on it", false, {200, 600}, {640, 360}, 0},
        {"a tap while it works", true, {640, 360}, {640, 360}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        refusals = 0;
        button->SetInteractable(c.interactable);
        Down(c.down);
        Move(c.up);
        Up(c.up);
        EXPECT_EQ(refusals, c.refused);
    }
    button->SetInteractable(false);
    refusals = 0;
    EXPECT_FALSE(EventSystem::Click(face->gameObject())) << "a scripted click is refused the same way";
    EXPECT_EQ(refusals, 1);
}

TEST_F(ButtonTest, ATapOnALabelOrIconInsideTheButtonClicksIt) {
    // The icon's position is relative to the face, so its centre is at 640 - 60 = 580 and it spans
    // 556 to 604. The tap at 660 misses it and lies within the label. WidgetAt returns the icon
    // itself, so the click has to pass from the child to the parent's Button.
    auto& icon = MakeImage(face->gameObject(), "icon", {-60, 0}, {48, 48});
    auto& label = world().Create("label", &face->gameObject()).Add<engine::Text>("PLAY");
    label.size = {120, 60};
    world().FlushAwake();
    Tap({580, 360});
    Tap({660, 360});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(EventSystem::WidgetAt({580, 360}), &icon);
}

TEST_F(ButtonTest, ScriptedClickGoesThroughTheSamePath) {
    EXPECT_TRUE(EventSystem::Click(face->gameObject()));
    EXPECT_EQ(clicks, 1);

    // Covered by a panel on top, the click lands on the panel instead.
    auto& overlay = MakeCanvas(10, "overlay");
    // The cover spans the whole 1280 by 720 area on a canvas of sort order 10, above the button's
    // canvas at 0.
    MakeImage(overlay, "cover", {640, 360}, {1280, 720});
    world().FlushAwake();
    EXPECT_FALSE(EventSystem::Click(face->gameObject()));
    EXPECT_EQ(clicks, 1);

    face->gameObject().SetActive(false);
    EXPECT_FALSE(EventSystem::Click(face->gameObject()));
}

TEST_F(ButtonTest, LooksFollowTheState) {
    EXPECT_EQ(face->stateTint, button->normalColor);
    Down({640, 360});
    EXPECT_EQ(face->stateTint, button->pressedColor);
    Frames(10);
    EXPECT_FLOAT_EQ(button->PressAmount(), 1.0f);
    // The press shrinks the button around its centre.
    const engine::Affine view = button->PressView();
    EXPECT_NEAR(view.Apply({640, 360}).x, 640.0f, 1e-3f);
    // This point is 100 to the right of the centre, so a pressScale of 0.9, for instance, would
    // bring it to 730.
    EXPECT_NEAR(view.Apply({740, 360}).x, 640.0f + 100.0f * button->pressScale, 1e-3f);
    Up({640, 360});
    Frames(10);
    EXPECT_FLOAT_EQ(button->PressAmount(), 0.0f);
    EXPECT_EQ(face->stateTint, button->normalColor);
    button->SetInteractable(false);
    EXPECT_EQ(face->stateTint, button->disabledColor);
}

TEST_F(ButtonTest, AClickThatDestroysTheButtonIsSafe) {
    // Joins the counting listener from SetUp and destroys the object whose click is being
    // delivered. From here on the test asks by position only, because face and button no longer
    // point at a live object.
    button->onClick.Add(nullptr, [this] { world().Destroy(face->gameObject()); });
    Tap({640, 360});
    EXPECT_EQ(clicks, 1);
    Frames(2);
    EXPECT_EQ(EventSystem::WidgetAt({640, 360}), nullptr);
}

} // namespace ui_test
