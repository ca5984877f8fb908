/*
 * Feeds keys to menus of buttons and checks which button holds the focus, which ones get clicked
 * and where the ring is drawn. The fixture builds the buttons, and those given a click list write
 * their name into it, so a test can compare the order of clicks as plain strings. A key press is
 * fed and one frame is run before the focus is read back from FocusNavigator, whose calls are
 * static and take no world.
 */
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/FocusRing.h"
#include "engine/ui/Text.h"
#include "ui/UiFixture.h"

namespace ui_test {
namespace {

using engine::FocusNavigator;
using engine::Key;

// Menus of buttons driven by keys: the focus ring, the reading order, Enter, Escape,
// and what a dialog's dim or a fight's arrow keys change.
class FocusNavigatorTest : public UiFixture {
protected:
    // Without a click list the button gets no listener. With one, the listener keeps a copy of the
    // name but only a pointer to the list, so the list must outlive the button's clicks. New
    // buttons are not awakened here; tests that go on to press keys call FlushAwake and run a
    // frame first.
    engine::Button& MakeButton(engine::GameObject& parent, const std::string& name, engine::Vec2 at,
                               std::vector<std::string>* clicks = nullptr) {
        engine::Image& face = MakeImage(parent, name, at, {160.0f, 80.0f});
        face.raycastTarget = true;
        auto& button = face.gameObject().Add<engine::Button>();
        if (clicks) button.onClick.Add(clicks, [clicks, name] { clicks->push_back(name); });
        return button;
    }
    // Both halves of the press go in before the single frame, so no key is still held when the
    // next one is pressed.
    void Press(Key key) {
        engine::Input::FeedKeyDown(key);
        engine::Input::FeedKeyUp(key);
        Frame();
    }
    // An empty string stands for no focus, which lets tests compare that case like a name.
    std::string Focused() const {
        const engine::Button* b = FocusNavigator::Focused();
        return b ? b->gameObject().Name() : "";
    }
    // A menu: two rows, given out of reading order.
    void BuildMenu() {
        // Play is alone in the upper row at y 150; spin at x 400 and shop at x 900 share the row
        // at y 300. The reading order is therefore play, spin, shop.
        engine::GameObject& canvas = MakeCanvas();
        MakeButton(canvas, "shop", {900.0f, 300.0f}, &clicks);
        MakeButton(canvas, "play", {640.0f, 150.0f}, &clicks);
        MakeButton(canvas, "spin", {400.0f, 300.0f}, &clicks);
        world().FlushAwake();
        Frame();
    }
    std::vector<std::string> clicks;
};

TEST_F(FocusNavigatorTest, KeysMoveTheFocusInReadingOrderAndTheRingFollows) {
    BuildMenu();
    EXPECT_FALSE(FocusNavigator::RingShown());
    Press(Key::Tab);
    EXPECT_EQ(Focused(), "play") << "the first key shows the focus where it starts";
    EXPECT_TRUE(FocusNavigator::RingShown());
    // Tab, Right and Down step forward and Left and Up step back through one list that wraps. From
    // play: Tab to spin, Right to shop, Down past the end to play, Left past the start to shop, Up
    // to spin.
    const std::vector<std::pair<Key, std::string>> steps = {
        {Key::Tab, "spin"}, {Key::Right, "shop"}, {Key::Down, "play"}, {Key::Left, "shop"}, {Key::Up, "spin"}};
    for (const auto& [key, expected] : steps) {
        Press(key);
        EXPECT_EQ(Focused(), expected) << engine::KeyName(key);
        ASSERT_NE(world().Find("focusRing"), nullptr);
        EXPECT_EQ(world().Find("focusRing")->Parent()->Name(), expected);
    }
    Press(Key::Enter);
    Press(Key::Space);
    EXPECT_EQ(clicks, (std::vector<std::string>{"spin", "spin"}));
    // The mouse takes over: the ring goes.
    engine::Input::FeedPointerMove({10.0f, 10.0f});
    Frame();
    EXPECT_FALSE(FocusNavigator::RingShown());
}

TEST_F(FocusNavigatorTest, EnterFirstShowsTheFocusThenClicks) {
    BuildMenu();
    Press(Key::Enter);
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(Focused(), "play");
    Press(Key::Enter);
    EXPECT_EQ(clicks, (std::vector<std::string>{"play"}));
}

TEST_F(FocusNavigatorTest, ADialogOverTheMenuTakesTheFocusAndEscapeBacksOutOfIt) {
    BuildMenu();
    Press(Key::Tab);
    engine::GameObject& dialog = MakeCanvas(10, "Dialog");
    MakeImage(dialog, "dim", {640.0f, 360.0f}, {1280.0f, 720.0f}).raycastTarget = true;
    MakeButton(dialog, "okButton", {560.0f, 400.0f}, &clicks);
    engine::Button& close = MakeButton(dialog, "dialogCloseButton", {720.0f, 400.0f}, &clicks);
    // Runs besides the listener that records the name, so one Escape both logs the click and hides
    // the dialog. The focus is on okButton at that point, which shows that Escape finds its button
    // without regard to the focus.
    close.onClick.Add(&dialog, [&dialog] { dialog.SetActive(false); });
    world().FlushAwake();
    Frame();
    EXPECT_EQ(Focused(), "okButton") << "the menu under the dim is out of reach";
    const std::vector<engine::Button*> reachable = FocusNavigator::Reachable();
    ASSERT_EQ(reachable.size(), 2u);
    Press(Key::Escape);
    EXPECT_EQ(clicks, (std::vector<std::string>{"dialogCloseButton"}));
    Frame();
    EXPECT_EQ(Focused(), "play") << "back on the menu";
    Press(Key::Escape);
    EXPECT_EQ(clicks.size(), 1u) << "the menu has no way back";
}

TEST_F(FocusNavigatorTest, BackingOutIsTheButtonsSwitchOrItsName) {
    engine::GameObject& canvas = MakeCanvas();
    // With no flag the name decides; a flag overrides it both ways, as backButton with false and
    // homeButton with true show. The name feedback contains the letters of back and must still
    // give false, so a bare substring match would not do.
    const std::vector<std::tuple<std::string, std::optional<bool>, bool>> cases = {
        {"backButton", std::nullopt, true}, {"adCloseButton", std::nullopt, true}, {"playButton", std::nullopt, false},
        {"backButton", false, false},       {"homeButton", true, true},            {"feedback", std::nullopt, false}};
    for (const auto& [name, flag, expected] : cases) {
        engine::Button& b = MakeButton(canvas, name, {100.0f, 100.0f});
        b.backsOut = flag;
        EXPECT_EQ(FocusNavigator::BacksOut(b), expected) << name;
    }
}

TEST_F(FocusNavigatorTest, AFightKeepsTheArrowKeysUnlessADialogCoversItsStreet) {
    BuildMenu();
    FocusNavigator::HoldArrows();
    Press(Key::Right);
    EXPECT_EQ(Focused(), "") << "the arrows strike in a fight";
    Press(Key::Tab);
    EXPECT_EQ(Focused(), "play") << "Tab still reaches the buttons";
    Press(Key::Right);
    EXPECT_EQ(Focused(), "play");
    engine::GameObject& dialog = MakeCanvas(10, "Pause");
    MakeImage(dialog, "dim", {640.0f, 360.0f}, {1280.0f, 720.0f}).raycastTarget = true;
    MakeButton(dialog, "resume", {640.0f, 300.0f});
    MakeButton(dialog, "quit", {640.0f, 420.0f});
    world().FlushAwake();
    Frame();
    // The arrows are still held here. Down moves the focus all the same, because the dialog's dim
    // now covers the whole screen.
    EXPECT_EQ(Focused(), "resume");
    Press(Key::Down);
    EXPECT_EQ(Focused(), "quit");
    // The checks above are all EXPECTs, so the hold is released even when one of them fails.
    FocusNavigator::ReleaseArrows();
}

TEST_F(FocusNavigatorTest, PanelsSlidOutOfViewTakeNoFocus) {
    // A closed settings panel below the screen's edge, a side offer slid out to the
    // left, a button half over the right edge, one folded to nothing: none take a stop.
    BuildMenu();
    engine::GameObject& canvas = *world().Find("Canvas");
    // Buttons are 160 by 80, so against a 1280 by 720 screen this one spans y 730 to 810, the next
    // x -280 to -120, and the third x 1170 to 1330, which is refused although its centre is on
    // screen.
    MakeButton(canvas, "belowBottom", {300.0f, 770.0f}, &clicks);
    MakeButton(canvas, "leftOfScreen", {-200.0f, 400.0f}, &clicks);
    MakeButton(canvas, "overTheEdge", {1250.0f, 500.0f}, &clicks);
    MakeButton(canvas, "folded", {640.0f, 600.0f}, &clicks).transform().localScale = {0.0f, 0.0f};
    world().FlushAwake();
    Frame();
    std::vector<std::string> stops;
    // There are seven buttons in all, so eight presses would reach each of them if the four extra
    // ones were stops. With three stops the eighth press lands on spin, which Enter then clicks.
    for (int i = 0; i < 8; ++i) {
        Press(Key::Tab);
        stops.push_back(Focused());
    }
    EXPECT_EQ(stops, (std::vector<std::string>{"play", "spin", "shop", "play", "spin", "shop", "play", "spin"}));
    Press(Key::Enter);
    EXPECT_EQ(clicks, (std::vector<std::string>{"spin"}));
}

TEST_F(FocusNavigatorTest, TheRingGoesRoundACaptionAndABadgeOnTheButton) {
    engine::GameObject& canvas = MakeCanvas();
    // The expected edges are relative to the face, so the button's place at 100, 100 does not
    // enter them. The face spans -80 to 80 by -40 to 40, the badge 50 to 90 by -60 to -20, and the
    // caption reaches down to 60 + 15 = 75. Counting the 400 wide box would push the edges out to
    // 200.
    engine::Button& quit = MakeButton(canvas, "quitButton", {100.0f, 100.0f});
    engine::GameObject& face = quit.gameObject();
    engine::GameObject& caption = world().Create("quitLabel", &face);
    caption.transform().localPosition = {0.0f, 60.0f};
    caption.Add<engine::Text>("QUIT").size = {120.0f, 30.0f};
    MakeImage(face, "badge", {70.0f, -40.0f}, {40.0f, 40.0f});
    // A plain layout box is no part of the look.
    world().Create("hitPad", &face).Add<engine::Widget>().size = {400.0f, 400.0f};
    const engine::Rect r = engine::FocusRing::Encircled(face, *face.Get<engine::Widget>());
    EXPECT_FLOAT_EQ(r.x, -80.0f) << "the face's left edge";
    EXPECT_FLOAT_EQ(r.y, -60.0f) << "the badge's top";
    EXPECT_FLOAT_EQ(r.x + r.w, 90.0f) << "the badge's right edge";
    EXPECT_FLOAT_EQ(r.y + r.h, 75.0f) << "the caption's bottom";
}

} // namespace
} // namespace ui_test
