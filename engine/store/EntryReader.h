#pragma once
#include <optional>
#include <string>

#include "engine/store/SettingsStore.h"

namespace engine {

// Turns a looked-up entry into the value a caller asked for. Every store reads
// through here, so an absent entry and an entry of the other kind behave the same
// in each: the caller's fallback, and for the wrong kind a warning naming the key.
class EntryReader {
public:
    static int Int(const std::optional<SettingsStore::Entry>& entry, int fallback);
    static std::string String(const std::optional<SettingsStore::Entry>& entry,
                              const std::string& fallback);
    // "int" or "string", as the command line and the log spell the kinds.
    static const char* KindName(SettingsStore::Kind kind);
};

} // namespace engine
