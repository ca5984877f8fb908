/*
 * Keeps the game's reminders as one JSON text in the settings store. Each operation that changes
 * them reads the whole entry, alters the copy and writes it back; nothing is cached between calls,
 * so a change that is not passed to Write is lost. Read also puts the list in order of due time,
 * which is what Scheduled and TakeDue rely on. The clock is the one thing held in memory.
 */
#include "engine/services/NotificationClient.h"

#include <limits>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>

#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"

namespace engine {
namespace {

struct Kept {
    // The id NextId hands out next; with nothing stored the count starts at 1.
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
        // Any stored number reads as an id the counter can hand out.
        const auto next = json.contains("next") && json["next"].is_number_integer() ? json["next"].get<long long>() : 1;
        // Brings the counter into the range of ids: a stored 0 or -5 becomes 1, and 5000000000
        // becomes 2147483647.
        kept.next = int(std::clamp<long long>(next, 1, std::numeric_limits<int>::max()));
        // An entry whose id or fireAt is not a whole number is skipped alone. One that lacks
        // either key, or whose title is not text, throws and drops the whole list in the catch
        // below.
        for (const auto& item : json.value("pending", nlohmann::json::array())) {
            // A real where a whole number belongs (1e30) would not convert safely.
            if (!item.at("id").is_number_integer() || !item.at("fireAt").is_number_integer()) continue;
            LocalNotification n;
            n.id = int(std::clamp<long long>(item.at("id").get<long long>(), std::numeric_limits<int>::min(),
                                             std::numeric_limits<int>::max()));
            n.title = item.value("title", "");
            n.body = item.value("body", "");
            n.sound = item.value("sound", "");
            n.smallIcon = item.value("smallIcon", "");
            n.fireAt = item.at("fireAt").get<std::int64_t>();
            kept.pending.push_back(std::move(n));
        }
    } catch (const nlohmann::json::exception&) {
        Log::Warning("Stored notifications are not readable; they are dropped");
        // A fresh value, not the partly filled one, so entries read before the error are not kept.
        return Kept{};
    }
    // Schedule appends without sorting, so the order is made here. Being stable, the sort leaves
    // reminders due in the same second in their stored order.
    std::stable_sort(kept.pending.begin(), kept.pending.end(),
                     [](const LocalNotification& a, const LocalNotification& b) { return a.fireAt < b.fireAt; });
    return kept;
}

void Write(const Kept& kept) {
    nlohmann::json pending = nlohmann::json::array();
    // The keys must match the ones Read looks for.
    for (const auto& n : kept.pending)
        pending.push_back({{"id", n.id}, {"title", n.title}, {"body", n.body}, {"sound", n.sound},
                           {"smallIcon", n.smallIcon}, {"fireAt", n.fireAt}});
    const nlohmann::json json = {{"next", kept.next}, {"pending", pending}};
    SettingsStore::Current().SetString(NotificationClient::kStoreKey, json.dump());
}

} // namespace

int NotificationClient::NextId() {
    Kept kept = Read();
    const int id = kept.next;
    // After the last id the count starts again at 1: the notifications of those
    // first ids have long fired.
    kept.next = id == std::numeric_limits<int>::max() ? 1 : id + 1;
    // Stored before the id is returned, so it is not handed out again by the next call or run,
    // even if nothing is scheduled under it.
    Write(kept);
    return id;
}

bool NotificationClient::Schedule(const LocalNotification& notification) {
    Kept kept = Read();
    for (const auto& n : kept.pending)
        if (n.id == notification.id) return false;
    kept.pending.push_back(notification);
    kept.next = std::max(kept.next, notification.id + 1);
    Write(kept);
    return true;
}

std::vector<LocalNotification> NotificationClient::Scheduled() { return Read().pending; }

void NotificationClient::Cancel(int id) {
    Kept kept = Read();
    // An unknown id removes nothing; the list is written back as it was.
    std::erase_if(kept.pending, [id](const LocalNotification& n) { return n.id == id; });
    Write(kept);
}

std::vector<LocalNotification> NotificationClient::TakeDue() {
    if (!SettingsStore::Current().HasKey(kStoreKey)) return {};
    Kept kept = Read();
    // Taken once for both passes. With two readings, a reminder falling due in between would be
    // erased without being returned.
    const std::int64_t now = Now();
    std::vector<LocalNotification> due;
    for (const auto& n : kept.pending)
        if (n.fireAt <= now) due.push_back(n);
    // Leaves the store untouched when nothing is due, the usual case for a caller that polls.
    if (due.empty()) return due;
    std::erase_if(kept.pending, [now](const LocalNotification& n) { return n.fireAt <= now; });
    Write(kept);
    return due;
}

std::int64_t NotificationClient::Now() {
    // Setting an empty clock brings the system clock back.
    if (S().clock_) return S().clock_();
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void NotificationClient::SetClock(Clock clock) { S().clock_ = std::move(clock); }

} // namespace engine
