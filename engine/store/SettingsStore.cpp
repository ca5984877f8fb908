#include "engine/store/SettingsStore.h"

#include "engine/store/CurrentStore.h"

namespace engine {

namespace {

CurrentStore& TheCurrentStore() {
    static CurrentStore current;
    return current;
}

} // namespace

SettingsStore& SettingsStore::Current() {
    return TheCurrentStore();
}

void SettingsStore::Install(std::unique_ptr<SettingsStore> store) {
    TheCurrentStore().Replace(std::move(store));
}

} // namespace engine
