#pragma once
#include <string>

#include "engine/store/SettingsStore.h"

namespace brawler {

// What becomes of a stored value that cannot be read as what its key holds (a
// balance of "abc", a count of 1.5): it is moved, unchanged, to "<key>.unreadable"
// (or "-2", "-3" ...) with one warning, so the next write to its key never
// destroys it, and the key reads as its default.
class UnreadableValue {
public:
    // Moves entry out of key's way when the key still holds it; never waits for a
    // busy save (the next read tries again).
    static void KeepAside(const std::string& key, const engine::SettingsStore::Entry& entry);
};

} // namespace brawler
