#pragma once
#include <list>
#include <string>
#include <unordered_map>

#include "engine/render/SdlDeleter.h"

namespace engine {

// Rendered text textures keyed by everything that changes their pixels (text, pixel
// size, weight, colour, outline), least recently used dropped beyond a count or a
// byte budget (four bytes a texel), whichever comes first; the newest entry always
// stays. Alpha is not part of the key: it is applied when a texture is drawn.
class TextCache {
public:
    struct Entry {
        TexturePtr texture;
        int width = 0;
        int height = 0;
    };

    explicit TextCache(std::size_t capacity = kDefaultCapacity, std::size_t byteBudget = kDefaultByteBudget)
        : capacity_(capacity > 0 ? capacity : 1), byteBudget_(byteBudget) {}

    // The entry under key, now the most recently used, or null.
    const Entry* Find(const std::string& key);
    const Entry& Insert(const std::string& key, Entry entry);
    void Clear();
    std::size_t Size() const { return items_.size(); }
    std::size_t Capacity() const { return capacity_; }
    std::size_t Bytes() const { return bytes_; }
    std::size_t ByteBudget() const { return byteBudget_; }

    static constexpr std::size_t kDefaultCapacity = 512;
    static constexpr std::size_t kDefaultByteBudget = std::size_t(12) << 20;

private:
    using Item = std::pair<std::string, Entry>;
    std::list<Item> items_;   // most recently used first
    std::unordered_map<std::string, std::list<Item>::iterator> index_;
    static std::size_t BytesOf(const Entry& e) { return std::size_t(e.width) * std::size_t(e.height) * 4; }
    void Trim();

    std::size_t capacity_;
    std::size_t byteBudget_;
    std::size_t bytes_ = 0;
};

} // namespace engine
