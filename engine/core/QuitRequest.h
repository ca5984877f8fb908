#pragma once

namespace engine {

// A request from the game to end the program (the menu's quit button). The frame
// loop reads it and ends the run the normal way, as closing the window does.
class QuitRequest {
public:
    static void Request() { requested_ = true; }
    static bool Requested() { return requested_; }
    static void Reset() { requested_ = false; }

private:
    static inline bool requested_ = false;
};

} // namespace engine
