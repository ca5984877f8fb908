#pragma once
#include <SDL.h>

#include <deque>
#include <map>
#include <memory>
#include <optional>

#include "engine/core/Vec2.h"
#include "engine/input/Key.h"

namespace brawler {

// Turns SDL's events into engine input: clicks and touches are taps, the arrow keys,
// A/D, Tab, Enter, Space and Escape are keys, F11 and Alt+Enter are the F11 key (the
// app toggles fullscreen on it, as on a scripted one), closing the window quits; a
// change of the window's size reaches the renderer. Gamepads come through SDL's
// game-controller API and may be plugged in and out at any time: the shoulders, the
// d-pad and the left stick are the arrow keys (strikes in a fight, focus moves in a
// menu), A is Enter, B and Start are Escape (back out of a dialog, pause a fight). The first
// finger down is the pointer (it presses, drags and lets go); every other finger down
// is a tap of its own, so two fingers at once are two taps: one pointer press lands
// per frame, the next waits for the frame after.
class PlatformEvents {
public:
    PlatformEvents() = default;
    ~PlatformEvents();
    PlatformEvents(const PlatformEvents&) = delete;
    PlatformEvents& operator=(const PlatformEvents&) = delete;

    void Pump();
    // Handles one event (Pump does it for each; tests feed their own).
    void Handle(const SDL_Event& e);
    // Whether the last Pump took anything from the player (mouse, touch, keys, a
    // gamepad) or the window.
    bool InputCame() const { return inputCame_; }
    // Waits at most the seconds given for an event, leaving it queued for the next
    // Pump; true when one came.
    static bool WaitForEvent(double seconds);
    bool QuitRequested() const { return quit_; }
    // Whether mouse, key and controller input reaches the game (not while a replay plays).
    void IgnorePlayerInput(bool ignore) { ignorePlayer_ = ignore; }
    // Whether the window is minimised or hidden (nothing need be drawn then).
    bool Hidden() const { return hidden_; }
    int ControllerCount() const { return int(controllers_.size()); }
    // Lets the open controllers go; before SDL is shut down.
    void CloseControllers() { controllers_.clear(); }

    // The key a controller button stands for, if any.
    static std::optional<engine::Key> MapButton(Uint8 button);

    // How far the stick must lean to press, and come back to let go.
    static constexpr Sint16 kStickPress = 16000;
    static constexpr Sint16 kStickRelease = 9000;

private:
    struct CloseController {
        void operator()(SDL_GameController* c) const { SDL_GameControllerClose(c); }
    };
    using ControllerPtr = std::unique_ptr<SDL_GameController, CloseController>;
    void StickAxis(Uint8 axis, Sint16 value);
    void Finger(const SDL_TouchFingerEvent& f);
    // A tap waiting for a frame of its own, if one is due.
    void FeedWaitingTap();
    void LeanKey(int& lean, int now, engine::Key negative, engine::Key positive);

    std::map<SDL_JoystickID, ControllerPtr> controllers_;
    int leanX_ = 0, leanY_ = 0;
    std::optional<SDL_FingerID> pointerFinger_;
    std::deque<engine::Vec2> waitingTaps_;
    bool pressedThisFrame_ = false;
    bool inputCame_ = false;
    bool quit_ = false;
    bool hidden_ = false;
    bool ignorePlayer_ = false;
};

} // namespace brawler
