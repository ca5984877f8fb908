#pragma once
#include <string>

namespace engine {

// The desktop game service's player profile: it is named after the user logged in to
// the computer.
class LocalProfile {
public:
    // The login name (from the environment, then the user database), or "Player".
    static std::string SystemUserName();
};

} // namespace engine
