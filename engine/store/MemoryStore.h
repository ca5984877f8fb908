#pragma once
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/store/SettingsStore.h"

namespace engine {

// A settings store that lives only as long as the object: the headless store of
// tests, and the store the game uses until a real one is installed. Safe to use
// from several threads.
class MemoryStore final : public SettingsStore {
public:
    bool HasKey(const std::string& key) const override;
    std::optional<Kind> KindOf(const std::string& key) const override;
    int GetInt(const std::string& key, int fallback = 0) const override;
    std::string GetString(const std::string& key, const std::string& fallback = "") const override;
    void SetInt(const std::string& key, int value) override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    std::vector<Entry> Entries() const override;
    bool Transact(const std::function<bool()>& body) override;
    std::optional<Entry> Find(const std::string& key) const override;

private:
    void Put(Entry entry);

    // Recursive: a transaction holds it while its body reads and writes.
    mutable std::recursive_mutex mutex_;
    // std::map keeps Entries() sorted by key, byte by byte, as the SQLite store does.
    std::map<std::string, Entry, std::less<>> entries_;
};

} // namespace engine
