/*
 * Routes Current and Install to one State, fetched from Process::Current() on each call.
 */
#include "engine/store/SettingsStore.h"

#include "engine/core/Process.h"
#include "engine/store/CurrentStore.h"

namespace engine {

struct SettingsStore::State {
    CurrentStore current;
};

SettingsStore::State& SettingsStore::S() { return Process::Current().Get<State>(); }

SettingsStore& SettingsStore::Current() {
    return S().current;
}

// Ignores the wait and cannot answer Busy, so a store that other programs can lock has to override
// it.
SettingsStore::Outcome SettingsStore::Attempt(const std::function<bool()>& body, int) {
    return Transact(body) ? Outcome::Committed : Outcome::Declined;
}

void SettingsStore::Install(std::unique_ptr<SettingsStore> store) {
    S().current.Replace(std::move(store));
}

} // namespace engine
