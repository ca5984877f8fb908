#pragma once
#include <string>

namespace engine {

// The player's settings file in the per-user data folder, made if missing:
// "<pref path of Tarnwick/Brawler>settings.db". When the system names no such
// folder, "./brawler-settings.db" with a warning.
std::string DefaultStorePath();

} // namespace engine
