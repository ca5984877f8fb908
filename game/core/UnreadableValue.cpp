/*
 * Moves an entry to a free sibling key within one store attempt, so the copy and the delete are
 * committed together, and logs only afterwards.
 */
#include "game/core/UnreadableValue.h"

#include "engine/core/Log.h"

namespace brawler {
namespace {

using Entry = engine::SettingsStore::Entry;

constexpr int kAsideNames = 50;

bool Same(const Entry& a, const Entry& b) {
    return a.kind == b.kind && a.intValue == b.intValue && a.stringValue == b.stringValue;
}

} // namespace

void UnreadableValue::KeepAside(const std::string& key, const Entry& entry) {
    engine::SettingsStore& store = engine::SettingsStore::Current();
    std::string aside;
    store.Attempt([&] {
        const std::optional<Entry> now = store.Find(key);
        // The caller read entry before this attempt began; a value changed since then must not be
        // moved.
        if (!now || !Same(*now, entry)) return false;
        // With n = 1 the suffix is ".unreadable", with n = 2 ".unreadable-2"; if all names are
        // taken, the entry stays.
        for (int n = 1; n <= kAsideNames && aside.empty(); ++n) {
            const std::string name = key + ".unreadable" + (n == 1 ? "" : "-" + std::to_string(n));
            if (!store.HasKey(name)) aside = name;
        }
        if (aside.empty()) return false;
        if (entry.kind == engine::SettingsStore::Kind::String) store.SetString(aside, entry.stringValue);
        else store.SetInt(aside, int(entry.intValue));
        store.DeleteKey(key);
        return true;
    }, 0);
    // aside can be set although the commit failed, so the key must be gone too.
    if (!aside.empty() && !store.HasKey(key))
        engine::Log::Warning("Stored value of " + key + " is not readable; kept aside as " + aside +
                             ", using the default");
}

} // namespace brawler
