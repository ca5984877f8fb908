#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/PerProcess.h"

namespace brawler {

// Turns a tap into a side of the screen: -1 for the left half, +1 for the right
// half (x exactly at half the width counts as right). Taps on interface widgets, and
// taps before the level flow has started the game, are not taps.
class InputManager : public engine::Component {
    // What the class keeps for the whole run; its handles below name its members.
    struct State {
        engine::Event<int> OnTapClicked;
    };

public:
    static constexpr engine::PerProcess<&State::OnTapClicked> OnTapClicked{};

    void Update() override;

    // The side of a tap at canvas x on a screen of the given width in pixels.
    static int SideOf(float x, int screenWidth);
    // The strike keys pressed this frame: the left arrow or A strikes left, the right
    // arrow or D right (a gamepad's shoulders, d-pad and stick arrive as arrows).
    static bool LeftKeyDown();
    static bool RightKeyDown();
};

} // namespace brawler
