/*
 * Tests input scripts from text to effect: parsing with its error messages, finding a widget by
 * part of its path, and playing clicks and drags into a live interface. The playing tests feed the
 * script the current time and then run a frame, over and over, so that input produced by the
 * script is handled in that same frame. Drag results are gathered in a Journal shared by the
 * dragged widget and the drop target, which gives one common order of events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/InputScript.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/BeginDragHandler.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/DropHandler.h"
#include "engine/ui/EndDragHandler.h"
#include "engine/ui/WidgetPath.h"
#include "ui/UiFixture.h"

using brawler::InputScript;

namespace {

// Writes down every drag notification it hears, in order.
class Journal {
public:
    std::vector<std::string> events;
    engine::Vec2 dropAt;
};

class Draggable : public engine::Component,
                  public engine::BeginDragHandler,
                  public engine::DragHandler,
                  public engine::EndDragHandler {
public:
    // Has to be set before the first drag event, as the handlers use it unchecked.
    Journal* journal = nullptr;
    void OnBeginDrag(const engine::PointerEventData&) override { journal->events.push_back("begin"); }
    void OnDrag(const engine::PointerEventData&) override {
        // Folds a run of moves into one entry, so the expected list does not depend on how many
        // frames the drag takes. It reads the last entry, and so relies on OnBeginDrag having
        // written one first.
        if (journal->events.back() != "drag") journal->events.push_back("drag");
    }
    void OnEndDrag(const engine::PointerEventData&) override { journal->events.push_back("end"); }
};

class DropTarget : public engine::Component, public engine::DropHandler {
public:
    Journal* journal = nullptr;
    void OnDrop(const engine::PointerEventData& data) override {
        journal->events.push_back("drop");
        journal->dropAt = data.position;
    }
};

class InputScriptTest : public ui_test::UiFixture {
protected:
    // Two panels with a button of the same name each, and one hidden third.
    void BuildTwins() {
        engine::GameObject& canvas = MakeCanvas();
        for (const std::string panel : {"A", "B", "Hidden"}) {
            engine::Image& p = MakeImage(canvas, panel, {300.0f, 300.0f}, {200.0f, 200.0f});
            MakeImage(p.gameObject(), "buyButton", {}, {80.0f, 40.0f});
            // Leaves Hidden/buyButton in the tree but inactive, so that a lookup which ignored
            // activity would be caught.
            if (panel == "Hidden") p.gameObject().SetActive(false);
        }
        world().FlushAwake();
    }
    void Run(InputScript& script, int frames) {
        for (int i = 0; i < frames; ++i) {
            // Script time is the frame number over 60, so an action at 0 is due on the very first
            // pass.
            script.Feed(double(i) / 60.0);
            Frame();
        }
    }
};

TEST_F(InputScriptTest, ParsesADragAndRefusesOneWithoutItsTarget) {
    std::string error;
    auto script = InputScript::Parse("# drags\n0.5 drag DragHandler-Fireball DragSlot-1\n", "s.txt", error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->Actions().size(), 1u);
    EXPECT_EQ(script->Actions()[0].kind, InputScript::Action::Kind::Drag);
    EXPECT_EQ(script->Actions()[0].name, "DragHandler-Fireball");
    EXPECT_EQ(script->Actions()[0].target, "DragSlot-1");
    // The first line is valid, yet the whole parse fails, and the message counts lines from 1.
    EXPECT_FALSE(InputScript::Parse("1 click a\n2 drag only\n", "s.txt", error));
    EXPECT_EQ(error, "s.txt:2: drag needs the widget to drag from and the widget to drop on");
    EXPECT_FALSE(InputScript::Parse("1 drag a b c\n", "s.txt", error));
    EXPECT_EQ(error, "s.txt:1: unexpected 'c'");
}

TEST_F(InputScriptTest, AWidgetIsNamedByTheShortestTailOfItsPathThatIsUnique) {
    BuildTwins();
    struct Case {
        std::string name;
        std::string path; // "" when nothing is resolved
    };
    // A/buyButton fits one path and is found, while buyButton alone fits two and gives nothing.
    // uyButton is the end of a name but not a whole path part, so it must not match either.
    for (const Case& c : {Case{"A/buyButton", "Canvas/A/buyButton"}, Case{"Canvas/B/buyButton", "Canvas/B/buyButton"},
                          Case{"B", "Canvas/B"}, Case{"buyButton", ""}, Case{"C/buyButton", ""},
                          Case{"Hidden/buyButton", ""}, Case{"uyButton", ""}}) {
        const engine::GameObject* found = InputScript::Resolve(c.name);
        EXPECT_EQ(found ? engine::WidgetPath(*found) : "", c.path) << c.name;
    }
}

TEST_F(InputScriptTest, AnAmbiguousNameIsAnErrorListingWhatItFits) {
    BuildTwins();
    // Starts capturing before the script runs, since the ambiguity is reported while playing and
    // not by Parse.
    engine::LogCapture log;
    std::string error;
    auto script = InputScript::Parse("0 click buyButton\n", "s.txt", error);
    ASSERT_TRUE(script);
    // Two frames with one expected message: the failed click is reported once and not tried again
    // on the next frame.
    Run(*script, 2);
    EXPECT_EQ(log.Count("Input script: buyButton names 2 active widgets (Canvas/A/buyButton, Canvas/B/buyButton); "
                        "name more of its path"),
              1);
}

TEST_F(InputScriptTest, ADragBeginsMovesDropsAndEndsBetweenTheTwoCentres) {
    engine::GameObject& canvas = MakeCanvas();
    Journal journal;
    engine::Image& from = MakeImage(canvas, "From", {200.0f, 200.0f}, {100.0f, 100.0f});
    from.raycastTarget = true;
    from.gameObject().Add<Draggable>().journal = &journal;
    engine::Image& to = MakeImage(canvas, "To", {900.0f, 500.0f}, {100.0f, 100.0f});
    to.raycastTarget = true;
    to.gameObject().Add<DropTarget>().journal = &journal;
    world().FlushAwake();
    std::string error;
    // Both actions are due at 0, so the click comes up while the drag has yet to play out; the
    // journal must still show one unbroken drag.
    auto script = InputScript::Parse("0 drag From To\n0 click To\n", "s.txt", error);
    ASSERT_TRUE(script) << error;
    // The 120 frames, two seconds of script time, are a limit that stops a script which never
    // finishes from hanging the test.
    for (int frame = 0; frame < 120 && !script->Finished(); ++frame) {
        script->Feed(double(frame) / 60.0);
        Frame();
    }
    Frame();
    EXPECT_EQ(journal.events, (std::vector<std::string>{"begin", "drag", "drop", "end"}));
    // The drop lands on the position given to To, its centre, and not on an edge or on the start
    // point.
    EXPECT_EQ(journal.dropAt, (engine::Vec2{900.0f, 500.0f}));
    EXPECT_FALSE(engine::Input::PointerHeld());
}

} // namespace
