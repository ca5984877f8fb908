/*
 * Keeps the entries in a map under one recursive mutex. Lookups of a key go through Find, which
 * hands out a copy, and writes go through Put; Transact holds the mutex throughout and undoes a
 * failed body by putting back a copy of the whole map.
 */
#include "engine/store/MemoryStore.h"

#include "engine/store/EntryReader.h"

namespace engine {

bool MemoryStore::HasKey(const std::string& key) const {
    return Find(key).has_value();
}

std::optional<SettingsStore::Kind> MemoryStore::KindOf(const std::string& key) const {
    const std::optional<Entry> entry = Find(key);
    if (!entry) return std::nullopt;
    return entry->kind;
}

int MemoryStore::GetInt(const std::string& key, int fallback) const {
    return EntryReader::Int(Find(key), fallback);
}

std::string MemoryStore::GetString(const std::string& key, const std::string& fallback) const {
    return EntryReader::String(Find(key), fallback);
}

void MemoryStore::SetInt(const std::string& key, int value) {
    Put(Entry{key, Kind::Int, value, {}});
}

void MemoryStore::SetString(const std::string& key, const std::string& value) {
    Put(Entry{key, Kind::String, 0, value});
}

void MemoryStore::DeleteKey(const std::string& key) {
    const std::lock_guard lock(mutex_);
    entries_.erase(key);
}

void MemoryStore::DeleteAll() {
    const std::lock_guard lock(mutex_);
    entries_.clear();
}

std::vector<SettingsStore::Entry> MemoryStore::Entries() const {
    const std::lock_guard lock(mutex_);
    std::vector<Entry> all;
    all.reserve(entries_.size());
    for (const auto& [key, entry] : entries_) all.push_back(entry);
    return all;
}

bool MemoryStore::Transact(const std::function<bool()>& body) {
    const std::lock_guard lock(mutex_);
    // Each nested call takes its own copy, so a failing inner one undoes just its own writes:
    // after an outer a=1 and an inner a=2 that returns false, a is 1 again.
    auto before = entries_;
    bool keep = false;
    try {
        keep = body();
    } catch (...) {
        // Restored while the lock is still held, so no other thread sees the half-done writes.
        entries_ = std::move(before);
        throw;
    }
    if (!keep) entries_ = std::move(before);
    return keep;
}

std::optional<SettingsStore::Entry> MemoryStore::Find(const std::string& key) const {
    // The copy leaves the lock before EntryReader logs, so a log sink may use the store.
    const std::lock_guard lock(mutex_);
    const auto it = entries_.find(key);
    if (it == entries_.end()) return std::nullopt;
    return it->second;
}

// Replaces the entry as a whole, so a change of kind leaves no old value behind: SetString over an
// int 7 stores intValue 0.
void MemoryStore::Put(Entry entry) {
    const std::lock_guard lock(mutex_);
    // The map key and the entry each need their own string, so the key is copied before entry is
    // moved from.
    std::string key = entry.key;
    entries_.insert_or_assign(std::move(key), std::move(entry));
}

} // namespace engine
