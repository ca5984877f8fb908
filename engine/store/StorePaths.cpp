/*
 * Finds the path of the settings database and makes its folder on the way. DefaultStorePath asks
 * PrefFolder, built in one version for the browser and one for other platforms, for a folder
 * ending in a slash. A nullopt, with its reason in error, turns into a warning and a path in the
 * working directory.
 */
#include "engine/store/StorePaths.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

#ifdef __EMSCRIPTEN__
#include <SDL.h>
#else
#include <sys/stat.h>
#endif

#include "engine/core/Log.h"

namespace engine {

namespace {

#ifdef __EMSCRIPTEN__

// SDL allocates this string, so it must go back through SDL_free, not delete.
struct SdlFree {
    void operator()(char* text) const { SDL_free(text); }
};

std::optional<std::string> PrefFolder(std::string& error) {
    const std::unique_ptr<char, SdlFree> folder(SDL_GetPrefPath("Tarnwick", "Brawler"));
    if (!folder) {
        error = SDL_GetError();
        return std::nullopt;
    }
    return std::string(folder.get());
}

#else

// The folder SDL_GetPrefPath names on Linux, made the same way (each missing part
// with mode 0700), without loading SDL: XDG_DATA_HOME, else ~/.local/share, then
// Tarnwick/Brawler/.
std::optional<std::string> PrefFolder(std::string& error) {
    std::string folder;
    if (const char* data = std::getenv("XDG_DATA_HOME")) {
        folder = data;
        if (folder.empty() || folder.back() != '/') folder += '/';
    } else if (const char* home = std::getenv("HOME")) {
        folder = home;
        // Both "/home/a" and "/home/a/" give "/home/a/.local/share/".
        folder += folder.empty() || folder.back() != '/' ? "/.local/share/" : ".local/share/";
    } else {
        error = "neither XDG_DATA_HOME nor HOME environment is set";
        return std::nullopt;
    }
    folder += "Tarnwick/Brawler/";
    // mkdir makes one level at a time, so "/a/b/" takes two calls: "/a", then "/a/b". Starting at
    // 1 skips the root slash.
    for (std::size_t slash = folder.find('/', 1); slash != std::string::npos; slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            error = "Couldn't create directory '" + part + "': '" + std::strerror(errno) + "'";
            return std::nullopt;
        }
    }
    return folder;
}

#endif

} // namespace

std::string DefaultStorePath() {
    // Needs nothing started, so the `store` command can use it too.
    std::string error;
    const std::optional<std::string> folder = PrefFolder(error);
    if (!folder) {
        const std::string fallback = "./brawler-settings.db";
        Log::Warning("No per-user data folder (" + error + "); keeping settings in " + fallback);
        return fallback;
    }
    return *folder + "settings.db";
}

} // namespace engine
