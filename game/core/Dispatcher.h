#pragma once
#include <map>
#include <vector>

#include "engine/core/Process.h"
#include "game/core/EventID.h"
#include "game/core/HubListener.h"

namespace brawler {

// The event hub of the run: event identifier to listeners. Scene objects remove their
// listeners when switched off or destroyed; one that did not is never called again.
class Dispatcher {
public:
    static void RegisterListener(EventID eventID, const HubListener& callBack);
    static void PostEvent(EventID eventID, engine::Object* paramet);
    static void RemoveListener(EventID eventID, const HubListener& callBack);
    static std::size_t ListenerCount(EventID eventID);

private:
    struct State {
        std::map<EventID, std::vector<HubListener>> actionDic;
    };
    static State& S() { return engine::Process::Current().Get<State>(); }
};

} // namespace brawler
