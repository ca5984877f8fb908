#pragma once
#include <functional>

#include "engine/core/Component.h"

namespace brawler {

// Runs an action once after a delay of game time, owned by a component: it never
// runs if the component is switched off or destroyed first.
class UtilTask {
public:
    static void Schedule(engine::Component& mon, std::function<void()> action, float delay) {
        mon.Schedule(delay, std::move(action));
    }
};

} // namespace brawler
