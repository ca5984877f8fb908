#pragma once

#include "engine/core/PerProcess.h"

namespace brawler {

// Whether the endless mode is running; not persisted, kept across scene loads.
class Logic {
    // What the class keeps for the whole run; its handles below name its members.
    struct State {
        bool IsEndLess{};
    };

public:
    static constexpr engine::PerProcess<&State::IsEndLess> IsEndLess{};
};

} // namespace brawler
