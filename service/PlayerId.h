#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace service {

// A player's id: 16 lowercase hex digits, which is also a 64-bit number for the
// boards kept in memory.
class PlayerId {
public:
    static constexpr std::size_t kLength = 16;
    static bool Valid(const std::string& text);
    static std::optional<std::uint64_t> Key(const std::string& text);
    static std::string Text(std::uint64_t key);
};

} // namespace service
