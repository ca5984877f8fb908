#pragma once
#include <optional>
#include <string>

namespace engine {

enum class Key { Left, Right, Up, Down, Escape, Space, Enter, F11, Backspace, Tab, A, D, Count };

// "left", "right", "up", "down", "escape", "space", "enter", "f11", "backspace", "tab",
// "a", "d".
std::optional<Key> KeyFromName(const std::string& name);
const char* KeyName(Key key);

} // namespace engine
