#pragma once
#include <cstdint>
#include <ext/pb_ds/assoc_container.hpp>
#include <ext/pb_ds/tree_policy.hpp>
#include <functional>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace service {

// One board in memory, ordered as it ranks (higher score first, then the earlier
// arrival), in a tree that knows each subtree's size: a player's rank and the
// entries from any rank on are found in O(log n). Players are their 64-bit ids.
class BoardIndex {
public:
    struct Place {
        long long rank = 0; // 1 is the top
        long long score = 0;
    };

    // Puts or moves the player; `order` tells equal scores apart, lower first, and
    // must differ between entries.
    void Set(std::uint64_t player, long long score, std::uint64_t order);
    std::optional<Place> Find(std::uint64_t player) const;
    // Up to `count` (player, score) from rank `first` (1-based) on.
    std::vector<std::pair<std::uint64_t, long long>> Range(long long first, long long count) const;
    long long Size() const { return static_cast<long long>(byPlayer_.size()); }

private:
    // (−score, order): ascending is the board's order.
    using Key = std::pair<long long, std::uint64_t>;
    using Tree = __gnu_pbds::tree<Key, std::uint64_t, std::less<Key>, __gnu_pbds::rb_tree_tag,
                                  __gnu_pbds::tree_order_statistics_node_update>;
    Tree tree_;
    std::unordered_map<std::uint64_t, Key> byPlayer_;
};

} // namespace service
