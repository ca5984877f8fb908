#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/MemoryStore.h"

namespace testing_support {

// A save whose writes fail while the shared switch is on, as a full disk or a
// read-only file would make them: a transaction is rolled back and declined, a
// single write outside one is lost with an error. Reads go on.
class RefusingStore final : public engine::SettingsStore {
public:
    explicit RefusingStore(std::shared_ptr<const bool> refusing) : refusing_(std::move(refusing)) {}

    bool HasKey(const std::string& key) const override { return kept_.HasKey(key); }
    std::optional<Kind> KindOf(const std::string& key) const override { return kept_.KindOf(key); }
    int GetInt(const std::string& key, int fallback = 0) const override { return kept_.GetInt(key, fallback); }
    std::string GetString(const std::string& key, const std::string& fallback = "") const override {
        return kept_.GetString(key, fallback);
    }
    void SetInt(const std::string& key, int value) override {
        if (Writes("write " + key)) kept_.SetInt(key, value);
    }
    void SetString(const std::string& key, const std::string& value) override {
        if (Writes("write " + key)) kept_.SetString(key, value);
    }
    void DeleteKey(const std::string& key) override {
        if (Writes("delete " + key)) kept_.DeleteKey(key);
    }
    void DeleteAll() override {
        if (Writes("delete everything")) kept_.DeleteAll();
    }
    std::vector<Entry> Entries() const override { return kept_.Entries(); }
    bool Transact(const std::function<bool()>& body) override {
        return kept_.Transact([&] { return body() && !*refusing_; });
    }
    std::optional<Entry> Find(const std::string& key) const override { return kept_.Find(key); }

private:
    bool Writes(const std::string& what) const {
        if (!*refusing_) return true;
        engine::Log::Error("Settings store: cannot " + what + ": the disk refuses it");
        return false;
    }

    std::shared_ptr<const bool> refusing_;
    engine::MemoryStore kept_;
};

} // namespace testing_support
