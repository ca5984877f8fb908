#pragma once
#include <string>

#include "engine/core/Process.h"

namespace engine {

// The system clipboard (SDL's). A run without video has no system clipboard; there
// the text is kept in the process, so a headless run can still copy and read back.
class Clipboard {
public:
    // The error text, empty on success.
    static std::string SetText(const std::string& text);
    static std::string Text();

private:
    struct State {
        std::string local_;
    };
    static State& S() { return Process::Current().Get<State>(); }
};

} // namespace engine
