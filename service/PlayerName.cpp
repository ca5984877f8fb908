/*
 * Checks chosen display names and derives a first one from a player's id.
 */
#include "service/PlayerName.h"

#include <algorithm>

namespace service {

bool PlayerName::Valid(const std::string& name) {
    if (name.size() < 3 || name.size() > 16) return false;
    // Plain ASCII ranges, so the locale has no say and the bytes of a multi-byte UTF-8 character
    // are refused.
    const auto allowed = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '_' ||
               c == '-';
    };
    return std::all_of(name.begin(), name.end(), allowed) && name.find_first_not_of(' ') != std::string::npos;
}

std::string PlayerName::Default(const std::string& playerId) { return "Player-" + playerId.substr(0, 4); }

} // namespace service
