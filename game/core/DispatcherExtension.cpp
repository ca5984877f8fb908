/*
 * Forwards registration and removal to Dispatcher; the leading pointer is ignored, so it does not
 * tie a listener to an object.
 */
#include "game/core/DispatcherExtension.h"

namespace brawler {

void DispatcherExtension::RegisterListener(const void*, EventID eventID, const HubListener& callBack) {
    Dispatcher::RegisterListener(eventID, callBack);
}

void DispatcherExtension::RemoveListener(const void*, EventID eventID, const HubListener& callBack) {
    Dispatcher::RemoveListener(eventID, callBack);
}

} // namespace brawler
