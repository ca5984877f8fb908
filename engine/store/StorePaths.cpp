#include "engine/store/StorePaths.h"

#include <SDL.h>

#include <memory>

#include "engine/core/Log.h"

namespace engine {

namespace {

struct SdlFree {
    void operator()(char* text) const { SDL_free(text); }
};

} // namespace

std::string DefaultStorePath() {
    // SDL_GetPrefPath needs no SDL_Init, so the `store` command can use it too.
    const std::unique_ptr<char, SdlFree> folder(SDL_GetPrefPath("Tarnwick", "Brawler"));
    if (!folder) {
        const std::string fallback = "./brawler-settings.db";
        Log::Warning("No per-user data folder (" + std::string(SDL_GetError()) + "); keeping settings in " +
                     fallback);
        return fallback;
    }
    return std::string(folder.get()) + "settings.db";
}

} // namespace engine
