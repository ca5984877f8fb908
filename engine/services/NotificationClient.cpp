/*
 * Keeps reminders as one JSON entry in the settings store, with no copy in memory. Each change
 * reads the entry, alters it and writes it back whole, so the calls see each other's results
 * through the store. Read sorts by due time, which is what gives Scheduled and TakeDue their
 * order.
 */
#include "engine/services/NotificationClient.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>

#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"

namespace engine {
namespace {

struct Kept {
    // The identifier NextId hands out next, stored along with the reminders so that it goes on
    // counting in later runs.
    int next = 1;
    std::vector<LocalNotification> pending;
};

// A damaged entry reads as nothing kept (with a warning) rather than stopping the game.
Kept Read() {
    Kept kept;
    const std::string text = SettingsStore::Current().GetString(NotificationClient::kStoreKey, "");
    if (text.empty()) return kept;
    try {
        const nlohmann::json json = nlohmann::json::parse(text);
        kept.next = std::max(1, json.value("next", 1));
        for (const auto& item : json.value("pending", nlohmann::json::array())) {
            LocalNotification n;
            // The id and the due time are required: at throws when one is missing, which drops the
            // whole entry. The texts fall back to empty.
            n.id = item.at("id").get<int>();
            n.title = item.value("title", "");
            n.body = item.value("body", "");
            n.sound = item.value("sound", "");
            n.smallIcon = item.value("smallIcon", "");
            n.fireAt = item.at("fireAt").get<std::int64_t>();
            kept.pending.push_back(std::move(n));
        }
    } catch (const nlohmann::json::exception&) {
        Log::Warning("Stored notifications are not readable; they are dropped");
        // A fresh value, so reminders read before the damaged one are not kept either and
        // numbering starts again at 1.
        return Kept{};
    }
    // Stable, so reminders due in the same second stay in the order they were stored.
    std::stable_sort(kept.pending.begin(), kept.pending.end(),
                     [](const LocalNotification& a, const LocalNotification& b) { return a.fireAt < b.fireAt; });
    return kept;
}

void Write(const Kept& kept) {
    nlohmann::json pending = nlohmann::json::array();
    for (const auto& n : kept.pending)
        pending.push_back({{"id", n.id}, {"title", n.title}, {"body", n.body}, {"sound", n.sound},
                           {"smallIcon", n.smallIcon}, {"fireAt", n.fireAt}});
    const nlohmann::json json = {{"next", kept.next}, {"pending", pending}};
    SettingsStore::Current().SetString(NotificationClient::kStoreKey, json.dump());
}

} // namespace

// Writes the raised counter at once, so an identifier is used up even if nothing is scheduled with
// it.
int NotificationClient::NextId() {
    Kept kept = Read();
    const int id = kept.next;
    kept.next = id + 1;
    Write(kept);
    return id;
}

bool NotificationClient::Schedule(const LocalNotification& notification) {
    Kept kept = Read();
    for (const auto& n : kept.pending)
        if (n.id == notification.id) return false;
    kept.pending.push_back(notification);
    // Keeps NextId clear of identifiers chosen by the caller: with next at 3, scheduling id 7
    // moves it to 8, while id 2 leaves it at 3.
    kept.next = std::max(kept.next, notification.id + 1);
    Write(kept);
    return true;
}

std::vector<LocalNotification> NotificationClient::Scheduled() { return Read().pending; }

void NotificationClient::Cancel(int id) {
    Kept kept = Read();
    std::erase_if(kept.pending, [id](const LocalNotification& n) { return n.id == id; });
    Write(kept);
}

std::vector<LocalNotification> NotificationClient::TakeDue() {
    // NotificationCenter asks twice a second, so the parsing is skipped when nothing was ever
    // stored.
    if (!SettingsStore::Current().HasKey(kStoreKey)) return {};
    Kept kept = Read();
    // Taken once, so the copying and the erasing below use the same moment and no reminder is
    // erased without being returned.
    const std::int64_t now = Now();
    std::vector<LocalNotification> due;
    for (const auto& n : kept.pending)
        if (n.fireAt <= now) due.push_back(n);
    // Avoids rewriting an unchanged entry at each poll.
    if (due.empty()) return due;
    std::erase_if(kept.pending, [now](const LocalNotification& n) { return n.fireAt <= now; });
    Write(kept);
    return due;
}

std::int64_t NotificationClient::Now() {
    if (S().clock_) return S().clock_();
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// An empty function brings the system clock back, as Now tests for one.
void NotificationClient::SetClock(Clock clock) { S().clock_ = std::move(clock); }

} // namespace engine
