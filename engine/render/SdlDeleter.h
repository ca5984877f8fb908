#pragma once
#include <memory>

#include <SDL.h>
#include <SDL_ttf.h>

namespace engine {

// Lets std::unique_ptr own an SDL handle: Destroy is the SDL call that frees it.
template <class T, void (*Destroy)(T*)>
struct SdlDeleter {
    void operator()(T* handle) const {
        if (handle) Destroy(handle);
    }
};

using WindowPtr = std::unique_ptr<SDL_Window, SdlDeleter<SDL_Window, SDL_DestroyWindow>>;
using SdlRendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter<SDL_Renderer, SDL_DestroyRenderer>>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter<SDL_Surface, SDL_FreeSurface>>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter<SDL_Texture, SDL_DestroyTexture>>;
using FontPtr = std::unique_ptr<TTF_Font, SdlDeleter<TTF_Font, TTF_CloseFont>>;

} // namespace engine
