#pragma once
#include <functional>
#include <string>
#include <vector>

namespace brawler {

// The results waiting for the shared game service, kept in the save (QUEUE_KEY, a
// JSON list oldest first) from the moment they are decided until the service has
// answered them, so neither a quit nor a service that is down loses one.
class SubmissionQueue {
public:
    static constexpr const char* QUEUE_KEY = "GameService_Queue";

    struct Item {
        std::string id;
        std::string body;
    };

    static void Add(const Item& item);
    static std::vector<Item> All();
    // Takes the item with this id out; nothing when it is not queued.
    static void Remove(const std::string& id);
    // Gives the queued item of item's id item's body; nothing when it is not queued.
    static void Replace(const Item& item);
    // Moves the item with this id behind the others.
    static void ToBack(const std::string& id);

private:
    static void Change(const std::function<void(std::vector<Item>&)>& change);
};

} // namespace brawler
