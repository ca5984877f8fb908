#pragma once
#include <list>
#include <string>
#include <unordered_map>

#include "engine/render/SdlDeleter.h"

namespace engine {

// Rendered text textures keyed by everything that changes their pixels (text, pixel
// size, weight, colour, outline), least recently used dropped beyond a capacity.
// Alpha is not part of the key: it is applied when a texture is drawn.
class TextCache {
public:
    struct Entry {
        TexturePtr texture;
        int width = 0;
        int height = 0;
    };

    explicit TextCache(std::size_t capacity = kDefaultCapacity) : capacity_(capacity > 0 ? capacity : 1) {}

    // The entry under key, now the most recently used, or null.
    const Entry* Find(const std::string& key);
    const Entry& Insert(const std::string& key, Entry entry);
    void Clear();
    std::size_t Size() const { return items_.size(); }
    std::size_t Capacity() const { return capacity_; }

    static constexpr std::size_t kDefaultCapacity = 512;

private:
    using Item = std::pair<std::string, Entry>;
    std::list<Item> items_;   // most recently used first
    std::unordered_map<std::string, std::list<Item>::iterator> index_;
    std::size_t capacity_;
};

} // namespace engine
