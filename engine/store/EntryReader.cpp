/*
 * Tests a looked-up entry for presence, then kind, then (for ints) range, and gives the caller's
 * fallback at the first test that fails. An absent entry does so silently; the other two log a
 * warning first.
 */
#include "engine/store/EntryReader.h"

#include <limits>

#include "engine/core/Log.h"

namespace engine {

namespace {

void WarnWrongKind(const std::string& key, const char* isA, const char* wanted) {
    Log::Warning("Settings entry " + key + " is " + isA + ", not " + wanted);
}

} // namespace

int EntryReader::Int(const std::optional<SettingsStore::Entry>& entry, int fallback) {
    if (!entry) return fallback;
    if (entry->kind != SettingsStore::Kind::Int) {
        WarnWrongKind(entry->key, "a string", "an int");
        return fallback;
    }
    // Only a file edited by other tools can hold a wider number than SetInt writes.
    if (entry->intValue < std::numeric_limits<int>::min() ||
        entry->intValue > std::numeric_limits<int>::max()) {
        Log::Warning("Settings entry " + entry->key + " holds " + std::to_string(entry->intValue) +
                     ", outside the int range");
        return fallback;
    }
    // The range test makes this cast exact: with a 32-bit int, 3000000000 is above 2147483647 and
    // has already given the fallback instead of wrapping to a negative number.
    return static_cast<int>(entry->intValue);
}

std::string EntryReader::String(const std::optional<SettingsStore::Entry>& entry,
                                const std::string& fallback) {
    if (!entry) return fallback;
    if (entry->kind != SettingsStore::Kind::String) {
        WarnWrongKind(entry->key, "an int", "a string");
        return fallback;
    }
    return entry->stringValue;
}

// Whatever is not Int reads as "string", so a third kind would need its own branch here.
const char* EntryReader::KindName(SettingsStore::Kind kind) {
    return kind == SettingsStore::Kind::Int ? "int" : "string";
}

} // namespace engine
