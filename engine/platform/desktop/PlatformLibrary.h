#pragma once
#include <string>

namespace engine {

class SharedLibrary;

// One of the platform libraries behind the window, text, images and font discovery
// (SDL, SDL_ttf, SDL_image, fontconfig). The desktop program does not link them: the
// functions the game calls are defined in PlatformFunctions.cpp and open the library
// on their first call, so a headless run that draws nothing loads none of them, nor
// the dozens of libraries SDL brings (X11, Wayland, sound servers).
class PlatformLibrary {
public:
    enum class Name { Sdl, Ttf, Image, Fontconfig };

    // The library, opened on first use; null when it cannot be (see Error).
    static const SharedLibrary* Get(Name name);
    // Whether it is open, without opening it.
    static bool IsOpen(Name name);
    // "Cannot load <file>: <reason>" once opening failed, else empty.
    static const std::string& Error(Name name);

    // The library's function of that name, or null (the library or the function
    // missing, said once in the log).
    template <class Function>
    static Function Find(Name name, const char* symbol) {
        return reinterpret_cast<Function>(FindSymbol(name, symbol));
    }

private:
    static void* FindSymbol(Name name, const char* symbol);
};

} // namespace engine
