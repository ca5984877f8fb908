/*
 * Translates between keys and their names, in both directions, through one table indexed by the
 * enum value.
 */
#include "engine/input/Key.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace engine {
namespace {
// Must follow the order of Key; a missing entry still compiles, shifting later names and leaving a
// null at the end.
constexpr std::array<const char*, std::size_t(Key::Count)> kNames = {
    "left", "right", "up", "down", "escape", "space", "enter", "f11", "backspace", "tab", "a", "d"};
}

std::optional<Key> KeyFromName(const std::string& name) {
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (lower == kNames[i]) return Key(i);
    return std::nullopt;
}

const char* KeyName(Key key) { return key < Key::Count ? kNames[std::size_t(key)] : "?"; }

} // namespace engine
