/*
 * Keeps entries in a list ordered by use, with a map of iterators into it, so finding, promoting
 * and evicting never search the list.
 */
#include "engine/render/TextCache.h"

namespace engine {

const TextCache::Entry* TextCache::Find(const std::string& key) {
    const auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    // Splicing relinks the node without moving it, so the iterator in index_ stays valid.
    items_.splice(items_.begin(), items_, it->second);
    return &items_.front().second;
}

const TextCache::Entry& TextCache::Insert(const std::string& key, Entry entry) {
    bytes_ += BytesOf(entry);
    if (const auto it = index_.find(key); it != index_.end()) {
        bytes_ -= BytesOf(it->second->second);
        it->second->second = std::move(entry);
        items_.splice(items_.begin(), items_, it->second);
    } else {
        items_.emplace_front(key, std::move(entry));
        index_[key] = items_.begin();
    }
    Trim();
    return items_.front().second;
}

void TextCache::Trim() {
    // A lone 2048x2048 entry (16 MiB) stays despite the default 12 MiB budget.
    while (items_.size() > capacity_ || (items_.size() > 1 && bytes_ > byteBudget_)) {
        bytes_ -= BytesOf(items_.back().second);
        // Erased first, because the key lives in the item that pop_back destroys.
        index_.erase(items_.back().first);
        items_.pop_back();
    }
}

void TextCache::Clear() {
    index_.clear();
    items_.clear();
    bytes_ = 0;
}

} // namespace engine
