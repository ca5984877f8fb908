#pragma once

#include "engine/core/Process.h"

namespace brawler {

// Creates one instance of every template of the "Managers" folder once, when the
// application has loaded its first scene.
class RunTimeLoader {
public:
    static void LoadManagers();
    static bool Loaded() { return S().loaded_; }

private:
    struct State {
        bool loaded_ = false;
    };
    static State& S() { return engine::Process::Current().Get<State>(); }
};

} // namespace brawler
