/*
 * Fills a table of SDL_mixer function pointers, from the linked-in library in a browser build and
 * by symbol lookup elsewhere. Get runs Load on its first call and hands out the table only when it
 * is complete.
 */
#include "engine/audio/MixerLibrary.h"

#include <string>

#include "engine/core/Log.h"
#ifndef __EMSCRIPTEN__
#include "engine/platform/desktop/SharedLibrary.h"
#endif

namespace engine {

namespace {

#if defined(__EMSCRIPTEN__)
#elif defined(_WIN32)
constexpr const char* kFile = "SDL2_mixer.dll";
#elif defined(__APPLE__)
constexpr const char* kFile = "libSDL2_mixer-2.0.0.dylib";
#else
constexpr const char* kFile = "libSDL2_mixer-2.0.so.0";
#endif

} // namespace

const MixerLibrary* MixerLibrary::Get() {
    // The static initialiser runs once, even with several threads calling. A failure is kept as
    // null too, so later calls neither retry nor log again.
    static const MixerLibrary* const loaded = [] {
        static MixerLibrary library;
        return library.Load() ? &library : nullptr;
    }();
    return loaded;
}

bool MixerLibrary::Load() {
#ifdef __EMSCRIPTEN__
    // The browser build links SDL_mixer in: there is no library to open.
#define BRAWLER_MIXER_LINKED(name) name = &::Mix_##name;
    BRAWLER_MIXER_FUNCTIONS(BRAWLER_MIXER_LINKED)
#undef BRAWLER_MIXER_LINKED
    return true;
#else
    // Never unloaded: the mixer's threads and exit handlers may run until the end.
    std::string error;
    const std::optional<SharedLibrary> library = SharedLibrary::Open(kFile, error);
    if (!library) {
        Log::Warning(error);
        return false;
    }
    // A missing function does not end the loop, so one run logs each name that is absent. The
    // partly filled table then stays hidden behind Get's null.
    bool complete = true;
// For Init this looks up "Mix_Init" and casts the address to the type of the member Init, which
// was declared from SDL_mixer's own header.
#define BRAWLER_MIXER_LOOKUP(name)                                                                  \
    name = reinterpret_cast<decltype(name)>(library->Find("Mix_" #name));                           \
    if (!name) {                                                                                    \
        Log::Warning(std::string(kFile) + " lacks Mix_" #name);                                     \
        complete = false;                                                                           \
    }
    BRAWLER_MIXER_FUNCTIONS(BRAWLER_MIXER_LOOKUP)
#undef BRAWLER_MIXER_LOOKUP
    return complete;
#endif
}

} // namespace engine
