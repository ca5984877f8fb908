#pragma once

#include "engine/core/PerProcess.h"

namespace brawler {

// Whether the endless mode is running; not persisted, kept across scene loads.
class Logic {
public:
    static constexpr engine::PerProcess<bool, "Logic::IsEndLess"> IsEndLess{};
};

} // namespace brawler
