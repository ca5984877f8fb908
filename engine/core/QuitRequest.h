#pragma once

#include "engine/core/Process.h"

namespace engine {

// A request from the game to end the program (the menu's quit button). The frame
// loop reads it and ends the run the normal way, as closing the window does.
class QuitRequest {
public:
    static void Request() { S().requested_ = true; }
    static bool Requested() { return S().requested_; }

private:
    struct State {
        bool requested_ = false;
    };
    static State& S() { return Process::Current().Get<State>(); }
};

} // namespace engine
