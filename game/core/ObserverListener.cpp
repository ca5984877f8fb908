/*
 * Ties a component's life to one hub event: removal rebuilds the listener registered in Awake, so
 * eventID must not change in between.
 */
#include "game/core/ObserverListener.h"

#include "game/core/Dispatcher.h"

namespace brawler {

void ObserverListener::Awake() { Dispatcher::RegisterListener(eventID, HubListener::Of(this, &ObserverListener::OnCallBack)); }

void ObserverListener::OnDestroy() { Dispatcher::RemoveListener(eventID, HubListener::Of(this, &ObserverListener::OnCallBack)); }

void ObserverListener::OnCallBack(engine::Object*) {
    for (const auto& f : funEvent) f();
}

} // namespace brawler
