#include "engine/render/TextCache.h"

namespace engine {

const TextCache::Entry* TextCache::Find(const std::string& key) {
    const auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    items_.splice(items_.begin(), items_, it->second);
    return &items_.front().second;
}

const TextCache::Entry& TextCache::Insert(const std::string& key, Entry entry) {
    if (const auto it = index_.find(key); it != index_.end()) {
        it->second->second = std::move(entry);
        items_.splice(items_.begin(), items_, it->second);
        return items_.front().second;
    }
    items_.emplace_front(key, std::move(entry));
    index_[key] = items_.begin();
    while (items_.size() > capacity_) {
        index_.erase(items_.back().first);
        items_.pop_back();
    }
    return items_.front().second;
}

void TextCache::Clear() {
    index_.clear();
    items_.clear();
}

} // namespace engine
