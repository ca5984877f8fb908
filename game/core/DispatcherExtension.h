#pragma once
#include "game/core/Dispatcher.h"

namespace brawler {

// The component-taking forms of the hub that scene managers use; the component is ignored.
class DispatcherExtension {
public:
    static void RegisterListener(const void* mon, EventID eventID, const HubListener& callBack);
    static void RemoveListener(const void* mon, EventID eventID, const HubListener& callBack);
};

} // namespace brawler
