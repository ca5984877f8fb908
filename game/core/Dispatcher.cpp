/*
 * Keeps a list of listeners per event and calls them in the order they were registered. The table
 * lives in per-process state reached through S(), so the static methods all work on the same one.
 */
#include "game/core/Dispatcher.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace brawler {

void Dispatcher::RegisterListener(EventID eventID, const HubListener& callBack) {
    const auto it = S().actionDic.find(eventID);
    if (it != S().actionDic.end()) {
        // Dead listeners are cleared out only here, so until the next registration the other
        // methods must skip them.
        std::erase_if(it->second, [](const HubListener& l) { return l.Gone(); });
        it->second.push_back(callBack);
        return;
    }
    engine::Log::Info(std::string("Add event : ") + EventName(eventID));
    S().actionDic.emplace(eventID, std::vector<HubListener>{callBack});
}

void Dispatcher::PostEvent(EventID eventID, engine::Object* paramet) {
    const auto it = S().actionDic.find(eventID);
    if (it == S().actionDic.end()) return;
    // A listener added or removed during the post takes effect from the next post.
    const std::vector<HubListener> copy = it->second;
    for (const auto& l : copy)
        if (!l.Gone()) l.call(paramet);
}

void Dispatcher::RemoveListener(EventID eventID, const HubListener& callBack) {
    const auto it = S().actionDic.find(eventID);
    if (it == S().actionDic.end()) return;
    auto& list = it->second;
    // Only the first match goes: a listener registered twice must be removed twice.
    const auto found = std::find(list.begin(), list.end(), callBack);
    if (found != list.end()) list.erase(found);
}

std::size_t Dispatcher::ListenerCount(EventID eventID) {
    const auto it = S().actionDic.find(eventID);
    if (it == S().actionDic.end()) return 0;
    return std::size_t(std::count_if(it->second.begin(), it->second.end(), [](const HubListener& l) { return !l.Gone(); }));
}

} // namespace brawler
