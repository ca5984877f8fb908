#pragma once
#include <cstdint>
#include <string>

namespace engine {

// A reminder the game asks the platform to show later: what it says, the sound and
// icon it asks for, and when it falls due (seconds since the epoch, wall clock).
struct LocalNotification {
    int id = 0;
    std::string title;
    std::string body;
    std::string sound;
    std::string smallIcon;
    std::int64_t fireAt = 0;
};

} // namespace engine
