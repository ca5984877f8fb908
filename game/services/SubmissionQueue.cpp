#include "game/services/SubmissionQueue.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"

namespace brawler {

// Each change reads and writes the list in one transaction: another copy of the game
// on the same save neither loses nor doubles an item.
void SubmissionQueue::Add(const Item& item) {
    Change([&item](std::vector<Item>& items) {
        // A result is queued once, whatever calls it in twice.
        if (std::none_of(items.begin(), items.end(), [&item](const Item& i) { return i.id == item.id; }))
            items.push_back(item);
    });
}

namespace {

// The well-formed rows of a queue already read as a list; a malformed row is skipped.
std::vector<SubmissionQueue::Item> ItemsOf(const nlohmann::json& json) {
    std::vector<SubmissionQueue::Item> items;
    for (const auto& row : json) {
        if (!row.is_object() || !row.contains("id") || !row["id"].is_string() || !row.contains("body") ||
            !row["body"].is_string())
            continue;
        items.push_back({row["id"].get<std::string>(), row["body"].get<std::string>()});
    }
    return items;
}

nlohmann::json Read(const engine::SettingsStore& store) {
    return nlohmann::json::parse(store.GetString(SubmissionQueue::QUEUE_KEY, "[]"), nullptr, false);
}

} // namespace

std::vector<SubmissionQueue::Item> SubmissionQueue::All() {
    const nlohmann::json json = Read(engine::SettingsStore::Current());
    if (!json.is_array()) {
        engine::Log::Warning("The queue of results for the game service is not readable; it is kept as it is");
        return {};
    }
    return ItemsOf(json);
}

void SubmissionQueue::Remove(const std::string& id) {
    Change([&id](std::vector<Item>& items) { std::erase_if(items, [&id](const Item& i) { return i.id == id; }); });
}

void SubmissionQueue::Replace(const Item& item) {
    Change([&item](std::vector<Item>& items) {
        for (Item& i : items)
            if (i.id == item.id) i.body = item.body;
    });
}

void SubmissionQueue::ToBack(const std::string& id) {
    Change([&id](std::vector<Item>& items) {
        std::stable_partition(items.begin(), items.end(), [&id](const Item& i) { return i.id != id; });
    });
}

void SubmissionQueue::Change(const std::function<void(std::vector<Item>&)>& change) {
    auto& store = engine::SettingsStore::Current();
    store.Transact([&] {
        // An unreadable queue is left for someone to look at rather than overwritten.
        const nlohmann::json json = Read(store);
        if (!json.is_array()) return false;
        std::vector<Item> items = ItemsOf(json);
        change(items);
        nlohmann::json list = nlohmann::json::array();
        for (const Item& item : items) list.push_back({{"id", item.id}, {"body", item.body}});
        store.SetString(QUEUE_KEY, list.dump());
        return true;
    });
}

} // namespace brawler
