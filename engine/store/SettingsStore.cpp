#include "engine/store/SettingsStore.h"

#include "engine/core/Process.h"
#include "engine/store/CurrentStore.h"

namespace engine {

namespace {

CurrentStore& TheCurrentStore() { return Process::Current().Get<CurrentStore>(); }

} // namespace

SettingsStore& SettingsStore::Current() {
    return TheCurrentStore();
}

SettingsStore::Outcome SettingsStore::Attempt(const std::function<bool()>& body, int) {
    return Transact(body) ? Outcome::Committed : Outcome::Declined;
}

void SettingsStore::Install(std::unique_ptr<SettingsStore> store) {
    TheCurrentStore().Replace(std::move(store));
}

} // namespace engine
