#pragma once
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/store/SettingsStore.h"

namespace engine {

// The store behind SettingsStore::Current(): it forwards every call to whichever
// store is installed at the moment of the call. Code may keep the reference that
// Current() returns for as long as it likes; installing another store never leaves
// it dangling, and a call already running on the old store finishes on it.
class CurrentStore final : public SettingsStore {
public:
    CurrentStore();

    // nullptr installs a fresh in-memory store.
    void Replace(std::unique_ptr<SettingsStore> store);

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
    Outcome Attempt(const std::function<bool()>& body, int waitMs) override;

private:
    std::shared_ptr<SettingsStore> Target() const;

    mutable std::mutex mutex_;
    std::shared_ptr<SettingsStore> target_;
};

} // namespace engine
