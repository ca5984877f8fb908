/*
 * Keeps a hash map from player to key and a size-aware tree from key to player in step. Set writes
 * both, Find goes through the map into the tree, and Range walks the tree alone.
 */
#include "service/BoardIndex.h"

namespace service {

void BoardIndex::Set(std::uint64_t player, long long score, std::uint64_t order) {
    const Key key{-score, order};
    auto [found, added] = byPlayer_.try_emplace(player, key);
    if (!added) {
        // The old key must leave the tree before it is overwritten, or the player would hold two
        // ranks.
        tree_.erase(found->second);
        found->second = key;
    }
    tree_.insert({key, player});
}

std::optional<BoardIndex::Place> BoardIndex::Find(std::uint64_t player) const {
    const auto found = byPlayer_.find(player);
    if (found == byPlayer_.end()) return std::nullopt;
    return Place{static_cast<long long>(tree_.order_of_key(found->second)) + 1, -found->second.first};
}

std::vector<std::pair<std::uint64_t, long long>> BoardIndex::Range(long long first, long long count) const {
    std::vector<std::pair<std::uint64_t, long long>> entries;
    if (first < 1 || count <= 0 || first > Size()) return entries;
    for (auto it = tree_.find_by_order(std::size_t(first - 1)); it != tree_.end() && count-- > 0; ++it)
        entries.emplace_back(it->second, -it->first.first);
    return entries;
}

} // namespace service
