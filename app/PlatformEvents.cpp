/*
 * Feeds SDL's queue to the engine's static Input and passes window changes to the render server.
 * Each Pump clears the frame's press flag, feeds at most one tap left from earlier frames, then
 * polls until the queue is empty; Handle sends fingers to Finger and stick moves to StickAxis.
 * Mouse and touch share pressedThisFrame_: a finger landing after a press goes into waitingTaps_
 * and leaves it one per Pump. The stick's last lean is kept between events, so only a change of
 * lean reaches Input. WaitForEvent takes nothing out of the queue, so Pump must still run after
 * it.
 */
#include "app/PlatformEvents.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/RenderServer.h"

namespace brawler {
namespace {

std::optional<engine::Key> MapKey(SDL_Keycode code) {
    // A key not listed gives nullopt, and Handle then feeds neither its press nor its release.
    switch (code) {
        case SDLK_LEFT: return engine::Key::Left;
        case SDLK_RIGHT: return engine::Key::Right;
        case SDLK_UP: return engine::Key::Up;
        case SDLK_DOWN: return engine::Key::Down;
        case SDLK_ESCAPE: return engine::Key::Escape;
        case SDLK_SPACE: return engine::Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return engine::Key::Enter;
        case SDLK_F11: return engine::Key::F11;
        case SDLK_BACKSPACE: return engine::Key::Backspace;
        case SDLK_TAB: return engine::Key::Tab;
        case SDLK_a: return engine::Key::A;
        case SDLK_d: return engine::Key::D;
        default: return std::nullopt;
    }
}

// Mouse positions arrive in window coordinates; Input is fed canvas ones. Finger does the same
// conversion after scaling its fractions.
engine::Vec2 Canvas(int x, int y) {
    return engine::RenderServer::Current().WindowToCanvas({float(x), float(y)});
}

} // namespace

// If CloseControllers has already run, the map is empty and no pad is closed twice.
PlatformEvents::~PlatformEvents() { CloseControllers(); }

std::optional<engine::Key> PlatformEvents::MapButton(Uint8 button) {
    // Buttons left out, such as X and Y, give nullopt, on which Handle feeds nothing for the press
    // or the release.
    switch (button) {
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return engine::Key::Left;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return engine::Key::Right;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return engine::Key::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return engine::Key::Down;
        case SDL_CONTROLLER_BUTTON_A: return engine::Key::Enter;
        case SDL_CONTROLLER_BUTTON_B:
        case SDL_CONTROLLER_BUTTON_START: return engine::Key::Escape;
        default: return std::nullopt;
    }
}

void PlatformEvents::Pump() {
    // Cleared before FeedWaitingTap, which may set it again: a finger landing in this same Pump
    // then queues behind the older tap, so taps keep their order.
    pressedThisFrame_ = false;
    // A tap held over counts as input though SDL may have no new event. This must be read before
    // FeedWaitingTap takes the tap off the queue.
    inputCame_ = !waitingTaps_.empty();
    FeedWaitingTap();
    // A headless run never starts SDL's events: there is nothing to take.
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e);
}

bool PlatformEvents::WaitForEvent(double seconds) {
    // Without SDL's events this returns at once instead of sleeping, so a caller cannot count on
    // the call to pass the time.
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0) return false;
    // SDL can wait on the window system's own connection, unless a joystick is open:
    // then it would look every millisecond. Looking once a 60 Hz frame instead keeps
    // a press as quick as at the full rate.
    constexpr double kLookEvery = 1.0 / 60.0;
    const auto waitMs = [](double s) { return int(s * 1000.0); };
    // The null event pointer leaves the event queued for Pump. Anything under a millisecond
    // truncates to 0 (0.0005 s gives 0) and returns false without asking SDL.
    if (SDL_NumJoysticks() <= 0) return waitMs(seconds) > 0 && SDL_WaitEventTimeout(nullptr, waitMs(seconds)) == 1;
    // Sleeps first and looks after, the last sleep cut to what is left: 0.04 s gives sleeps of
    // about 16.7, 16.7 and 6.7 ms, with a look after each.
    for (double left = seconds; left > 0.0; left -= kLookEvery) {
        std::this_thread::sleep_for(std::chrono::duration<double>(std::min(left, kLookEvery)));
        // Nothing else gathers events during the sleep, so they are pumped into the queue here;
        // SDL_HasEvents then only peeks and removes none.
        SDL_PumpEvents();
        if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return true;
    }
    return false;
}

void PlatformEvents::Handle(const SDL_Event& e) {
    const bool playerInput = e.type == SDL_MOUSEMOTION || e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP ||
                             e.type == SDL_KEYDOWN || e.type == SDL_KEYUP || e.type == SDL_CONTROLLERBUTTONDOWN ||
                             e.type == SDL_CONTROLLERBUTTONUP || e.type == SDL_CONTROLLERAXISMOTION;
    // Returning before inputCame_ is set keeps ignored input from counting as input. Quit, window
    // and controller plug events still pass, so the window and the set of open pads stay up to
    // date during a replay.
    if (ignorePlayer_ && playerInput) return;
    // Set for whatever gets past the filter, even an event the switch has no case for.
    inputCame_ = true;
    switch (e.type) {
        case SDL_QUIT: quit_ = true; break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN) hidden_ = true;
            if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_MAXIMIZED)
                hidden_ = false;
            // Every size change, a drag or the ones fullscreen makes, lays the letterbox out again.
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)
                engine::RenderServer::Current().WindowSizeChanged();
            // An exposed window both ends the hidden state above and is reported to the renderer.
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED) engine::RenderServer::Current().WindowExposed();
            break;
        // A mouse SDL makes up from a touch is left out: the finger itself is handled.
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) engine::Input::FeedPointerMove(Canvas(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
                engine::Input::FeedPointerDown(Canvas(e.button.x, e.button.y));
                // A finger that lands later in the same frame sees this and waits as a tap.
                pressedThisFrame_ = true;
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                engine::Input::FeedPointerUp(Canvas(e.button.x, e.button.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: Finger(e.tfinger); break;
        case SDL_KEYDOWN: {
            // A held key feeds one press, however many repeats the system sends.
            if (e.key.repeat) break;
            // Alt+Enter is F11, not Enter: it must not press the focused button too.
            const bool altEnter = e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT);
            if (altEnter) engine::Input::FeedKeyDown(engine::Key::F11);
            else if (const auto k = MapKey(e.key.keysym.sym)) engine::Input::FeedKeyDown(*k);
            break;
        }
        case SDL_KEYUP:
            if (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT)) engine::Input::FeedKeyUp(engine::Key::F11);
            else if (const auto k = MapKey(e.key.keysym.sym)) engine::Input::FeedKeyUp(*k);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) {
                // The added event carries a device index, the removed event an instance id. Keying
                // the map by instance id is what lets the erase below find the pad.
                const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
                if (controllers_.count(id)) {
                    SDL_GameControllerClose(c); // a second open of the same pad only adds a reference
                } else {
                    // SDL may return null for a pad without a name, and building a string from
                    // null is undefined.
                    const char* name = SDL_GameControllerName(c);
                    engine::Log::Info(std::string("Gamepad connected: ") + (name ? name : "unnamed"));
                    // From here the map owns the pad: erasing the entry or clearing the map closes
                    // it.
                    controllers_.emplace(id, ControllerPtr(c));
                }
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (controllers_.erase(e.cdevice.which) > 0) engine::Log::Info("Gamepad disconnected");
            break;
        case SDL_CONTROLLERBUTTONDOWN:
            if (const auto k = MapButton(e.cbutton.button)) engine::Input::FeedKeyDown(*k);
            break;
        case SDL_CONTROLLERBUTTONUP:
            if (const auto k = MapButton(e.cbutton.button)) engine::Input::FeedKeyUp(*k);
            break;
        case SDL_CONTROLLERAXISMOTION: StickAxis(e.caxis.axis, e.caxis.value); break;
        default: break;
    }
}

void PlatformEvents::Finger(const SDL_TouchFingerEvent& f) {
    // Finger positions are fractions of the window.
    int w = engine::Input::ScreenWidth(), h = engine::Input::ScreenHeight();
    // If the window is not found, w and h keep the engine's screen size. A finger at x 0.5 in a
    // window 1280 wide becomes 640 before the canvas conversion.
    if (SDL_Window* window = SDL_GetWindowFromID(f.windowID)) SDL_GetWindowSize(window, &w, &h);
    const engine::Vec2 p = engine::RenderServer::Current().WindowToCanvas({f.x * float(w), f.y * float(h)});
    // With no pointer finger the optional is empty and equals no id, so moves and lifts of queued
    // fingers fall through and feed nothing.
    const bool pointer = pointerFinger_ == f.fingerId;
    if (f.type == SDL_FINGERDOWN) {
        // Only the position is kept: the waiting finger becomes a complete tap later, whether or
        // not it has lifted by then.
        if (pointerFinger_ || pressedThisFrame_) {
            waitingTaps_.push_back(p);
            return;
        }
        pointerFinger_ = f.fingerId;
        pressedThisFrame_ = true;
        engine::Input::FeedPointerDown(p);
    } else if (pointer && f.type == SDL_FINGERMOTION) {
        engine::Input::FeedPointerMove(p);
    } else if (pointer && f.type == SDL_FINGERUP) {
        pointerFinger_.reset();
        engine::Input::FeedPointerUp(p);
    }
}

void PlatformEvents::FeedWaitingTap() {
    if (waitingTaps_.empty()) return;
    // A finger still holding the pointer is let go by the tap: its lifting later
    // changes nothing.
    pointerFinger_.reset();
    // FeedTap stands for the whole touch, so no finger is recorded as the pointer and no release
    // has to follow.
    engine::Input::FeedTap(waitingTaps_.front());
    waitingTaps_.pop_front();
    pressedThisFrame_ = true;
}

void PlatformEvents::StickAxis(Uint8 axis, Sint16 value) {
    // A lean presses once as it passes kStickPress and lets go only once back within
    // kStickRelease, so a stick held over does not chatter.
    auto leanOf = [](int lean, Sint16 v) {
        if (v <= -kStickPress) return -1;
        if (v >= kStickPress) return 1;
        if (v > -kStickRelease && v < kStickRelease) return 0;
        return lean;
    };
    if (axis == SDL_CONTROLLER_AXIS_LEFTX) LeanKey(leanX_, leanOf(leanX_, value), engine::Key::Left, engine::Key::Right);
    if (axis == SDL_CONTROLLER_AXIS_LEFTY) LeanKey(leanY_, leanOf(leanY_, value), engine::Key::Up, engine::Key::Down);
}

void PlatformEvents::LeanKey(int& lean, int now, engine::Key negative, engine::Key positive) {
    // The stick sends many values for one lean; only a change goes on.
    if (now == lean) return;
    // The old key is released before the new one is pressed, so a stick thrown from right to left
    // in one event never holds both.
    if (lean != 0) engine::Input::FeedKeyUp(lean < 0 ? negative : positive);
    if (now != 0) engine::Input::FeedKeyDown(now < 0 ? negative : positive);
    lean = now;
}

} // namespace brawler
