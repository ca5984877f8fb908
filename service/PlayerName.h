#pragma once
#include <string>

namespace service {

// The display names players choose: 3 to 16 of letters, digits, space, '_' and '-',
// not only spaces.
class PlayerName {
public:
    static bool Valid(const std::string& name);
    // A new player's name: "Player-" and the first four digits of the id.
    static std::string Default(const std::string& playerId);
};

} // namespace service
