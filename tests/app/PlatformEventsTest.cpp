/*
 * Feeds hand-built SDL events to a PlatformEvents and reads the outcome from engine::Input, from
 * the installed renderer or from InputCame(). Handle() acts on one event at once, while Pump()
 * opens the next round: it plays a tap held back from the frame before and clears what InputCame()
 * reports. The renderer and the input state are shared by the whole process, so SetUp installs a
 * renderer and begins a frame before the test body. Tests that span frames call BeginFrame() first
 * and Pump() after it.
 */
#include <SDL.h>

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/PlatformEvents.h"
#include "engine/input/Input.h"
#include "engine/render/RenderServer.h"

using namespace brawler;

namespace {

// A renderer that only counts the size changes it is told of.
class CountingRenderer : public engine::Renderer {
public:
    // The count lives in the fixture and is held by reference, because the renderer itself is
    // handed over to RenderServer and the test keeps no pointer to it.
    explicit CountingRenderer(int& sizeChanges) : sizeChanges_(sizeChanges) {}
    void Render(const engine::DrawList&, engine::Color) override {}
    bool SaveScreenshot(const std::string&) override { return false; }
    engine::Vec2 MeasureText(const std::string&, const engine::TextStyle&) override { return {}; }
    void WindowSizeChanged() override { ++sizeChanges_; }

private:
    int& sizeChanges_;
};

class PlatformEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RenderServer::Install(std::make_unique<CountingRenderer>(sizeChanges));
        // Begins a new frame so that a press left by an earlier test isn't read as one of this
        // test's.
        engine::Input::BeginFrame();
    }
    // Takes the renderer out while sizeChanges still exists, so no later call can reach a counter
    // that died with the fixture.
    void TearDown() override { engine::RenderServer::Install(nullptr); }
    static SDL_Event Key(Uint32 type, SDL_Keycode code, Uint16 mod = KMOD_NONE) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = code;
        e.key.keysym.mod = mod;
        return e;
    }
    static SDL_Event Window(Uint8 event) {
        SDL_Event e{};
        // SDL gives window events one common type; what happened to the window is in window.event.
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        return e;
    }
    int sizeChanges = 0;
    PlatformEvents events;
};

TEST_F(PlatformEventsTest, EverySizeChangeReachesTheRenderer) {
    struct Case {
        Uint8 event;
        int changes;
    };
    // Each of the two size events must count by itself, without the other arriving beside it.
    for (const Case c : {Case{SDL_WINDOWEVENT_SIZE_CHANGED, 1}, Case{SDL_WINDOWEVENT_RESIZED, 1},
                         Case{SDL_WINDOWEVENT_MOVED, 0}, Case{SDL_WINDOWEVENT_EXPOSED, 0}}) {
        // Starts each row from nought, so 1 means one call for this event and not a running total.
        sizeChanges = 0;
        events.Handle(Window(c.event));
        // The cast makes gtest print the event as a number; a Uint8 would come out as a character.
        EXPECT_EQ(sizeChanges, c.changes) << int(c.event);
    }
}

TEST_F(PlatformEventsTest, F11AndAltEnterAreTheFullscreenKeyAndNotEnter) {
    // Alt is read from the modifiers of the Return event itself: no Alt key press is fed
    // beforehand.
    for (const SDL_Event& e : {Key(SDL_KEYDOWN, SDLK_F11), Key(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT)}) {
        // Without a new frame the F11 press of the first event would still stand, and the
        // Alt+Enter case would pass without proving anything.
        engine::Input::BeginFrame();
        events.Handle(e);
        EXPECT_TRUE(engine::Input::KeyDown(engine::Key::F11)) << e.key.keysym.sym;
        EXPECT_FALSE(engine::Input::KeyDown(engine::Key::Enter)) << "the focused button stays unpressed";
    }
    // Return without a modifier must still be Enter, which shows that Alt makes the difference.
    engine::Input::BeginFrame();
    events.Handle(Key(SDL_KEYDOWN, SDLK_RETURN));
    EXPECT_TRUE(engine::Input::KeyDown(engine::Key::Enter));
    EXPECT_FALSE(engine::Input::KeyDown(engine::Key::F11));
}

} // namespace

namespace {

// x and y are fractions of the window from 0 to 1, as SDL reports touches, not pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// Without a window, finger fractions are of the reference canvas.
TEST_F(PlatformEventsTest, AFingerPressesMovesAndLetsGoOfThePointer) {
    // The expected point gives the canvas size: 0.25 * 1280 = 320 across and 0.5 * 720 = 360 down.
    events.Handle(Finger(SDL_FINGERDOWN, 1, 0.25f, 0.5f));
    EXPECT_TRUE(engine::Input::PointerDown());
    EXPECT_FLOAT_EQ(engine::Input::PointerPosition().x, 320.0f);
    EXPECT_FLOAT_EQ(engine::Input::PointerPosition().y, 360.0f);
    events.Handle(Finger(SDL_FINGERMOTION, 1, 0.5f, 0.5f));
    EXPECT_FLOAT_EQ(engine::Input::PointerPosition().x, 640.0f);
    EXPECT_TRUE(engine::Input::PointerHeld());
    events.Handle(Finger(SDL_FINGERUP, 1, 0.5f, 0.5f));
    EXPECT_TRUE(engine::Input::PointerUp());
    EXPECT_FALSE(engine::Input::PointerHeld());
}

TEST_F(PlatformEventsTest, TwoFingersAtOnceAreTwoTapsOnFramesOfTheirOwn) {
    events.Handle(Finger(SDL_FINGERDOWN, 1, 0.25f, 0.75f));
    // The frame already has a press, so this one must wait: moving the pointer now would lose the
    // first finger's tap.
    events.Handle(Finger(SDL_FINGERDOWN, 2, 0.75f, 0.75f));
    EXPECT_FLOAT_EQ(engine::Input::PointerPosition().x, 320.0f) << "the first finger's press stands this frame";
    // BeginFrame() ends the first press before Pump() plays the waiting one at 0.75 * 1280 = 960.
    // In the other order the new press would be cleared before it could be read.
    engine::Input::BeginFrame();
    events.Pump();
    EXPECT_TRUE(engine::Input::PointerDown()) << "the second finger taps on the next frame";
    EXPECT_FLOAT_EQ(engine::Input::PointerPosition().x, 960.0f);
    engine::Input::BeginFrame();
    events.Pump();
    EXPECT_FALSE(engine::Input::PointerDown()) << "and only once";
}

TEST_F(PlatformEventsTest, TheMouseSdlMakesUpFromATouchIsLeftOut) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    // SDL marks a mouse event it derives from a touch with this id. Taking it as well as the
    // finger event would press twice for one touch.
    e.button.which = SDL_TOUCH_MOUSEID;
    events.Handle(e);
    EXPECT_FALSE(engine::Input::PointerDown());
    // Only the id changes, so the same event now passing shows that the id decides, not the button
    // or the type.
    e.button.which = 0;
    events.Handle(e);
    EXPECT_TRUE(engine::Input::PointerDown());
}

} // namespace

// What a frame took from the player decides whether a calm screen goes back to the
// full rate: anything the player did counts, and nothing counts twice.
TEST_F(PlatformEventsTest, InputCameSaysWhetherTheLastPumpTookAnything) {
    struct Case {
        const char* name;
        SDL_Event event;
        bool ignorePlayer;
        bool came;
    };
    // No distance is filled in: the arrival of the event is enough to count.
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    SDL_Event pad{};
    pad.type = SDL_CONTROLLERAXISMOTION;
    pad.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
    pad.caxis.value = 1000; // a stick barely off its centre presses nothing, yet is the player
    const Case cases[] = {
        {"a key", Key(SDL_KEYDOWN, SDLK_RETURN), false, true},
        {"the mouse moved", motion, false, true},
        {"a gamepad's stick", pad, false, true},
        {"the window exposed", Window(SDL_WINDOWEVENT_EXPOSED), false, true},
        {"a key while a replay plays", Key(SDL_KEYDOWN, SDLK_RETURN), true, false},
    };
    for (const Case& c : cases) {
        // The setting stays on the shared PlatformEvents from row to row, so each row sets it,
        // also when it is false.
        events.IgnorePlayerInput(c.ignorePlayer);
        // Clears what earlier rows left, so the check after Handle() speaks of this row's event
        // alone.
        events.Pump();
        EXPECT_FALSE(events.InputCame()) << c.name;
        events.Handle(c.event);
        EXPECT_EQ(events.InputCame(), c.came) << c.name;
        events.Pump(); // the next frame took nothing
        EXPECT_FALSE(events.InputCame()) << c.name;
    }
}
