/*
 * Each operation takes its own shared pointer to the installed store from Target() and calls
 * through it once the mutex is released. Replace() swaps that pointer under the same mutex. Two
 * calls in a row can therefore reach different stores when a replacement falls between them.
 */
#include "engine/store/CurrentStore.h"

#include <utility>

#include "engine/store/MemoryStore.h"

namespace engine {

// Together with the null case in Replace(), this keeps target_ non-null, so the forwarding calls
// go without a check.
CurrentStore::CurrentStore() : target_(std::make_shared<MemoryStore>()) {}

void CurrentStore::Replace(std::unique_ptr<SettingsStore> store) {
    std::shared_ptr<SettingsStore> next = store ? std::shared_ptr<SettingsStore>(std::move(store))
                                                : std::make_shared<MemoryStore>();
    std::shared_ptr<SettingsStore> previous;
    {
        const std::lock_guard lock(mutex_);
        previous = std::exchange(target_, std::move(next));
    }
    // The old store closes here, outside the lock, unless a call still holds it.
}

bool CurrentStore::HasKey(const std::string& key) const { return Target()->HasKey(key); }

std::optional<SettingsStore::Kind> CurrentStore::KindOf(const std::string& key) const {
    return Target()->KindOf(key);
}

int CurrentStore::GetInt(const std::string& key, int fallback) const {
    return Target()->GetInt(key, fallback);
}

std::string CurrentStore::GetString(const std::string& key, const std::string& fallback) const {
    return Target()->GetString(key, fallback);
}

void CurrentStore::SetInt(const std::string& key, int value) { Target()->SetInt(key, value); }

void CurrentStore::SetString(const std::string& key, const std::string& value) {
    Target()->SetString(key, value);
}

void CurrentStore::DeleteKey(const std::string& key) { Target()->DeleteKey(key); }

void CurrentStore::DeleteAll() { Target()->DeleteAll(); }

std::vector<SettingsStore::Entry> CurrentStore::Entries() const { return Target()->Entries(); }

// The mutex is free while body runs, so body can call this object again without deadlocking on it.
bool CurrentStore::Transact(const std::function<bool()>& body) { return Target()->Transact(body); }

SettingsStore::Outcome CurrentStore::Attempt(const std::function<bool()>& body, int waitMs) {
    return Target()->Attempt(body, waitMs);
}

std::optional<SettingsStore::Entry> CurrentStore::Find(const std::string& key) const {
    return Target()->Find(key);
}

std::shared_ptr<SettingsStore> CurrentStore::Target() const {
    const std::lock_guard lock(mutex_);
    // Copied under the lock; the copy keeps the store alive until the caller's statement ends,
    // even if Replace() runs meanwhile.
    return target_;
}

} // namespace engine
