/*
 * Picks a name for the player from the first source that has a non-empty one, so callers need not
 * handle an empty result.
 */
#include "engine/services/LocalProfile.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace engine {

std::string LocalProfile::SystemUserName() {
    for (const char* variable : {"USER", "LOGNAME", "USERNAME"})
        if (const char* name = std::getenv(variable); name && *name) return name;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_name && *entry->pw_name) return entry->pw_name;
    return "Player";
}

} // namespace engine
