/*
 * Copies text and reads it back through SDL once its video subsystem is up, and through a string
 * kept in the process otherwise.
 */
#include "engine/services/Clipboard.h"

#include <SDL.h>

namespace engine {

std::string Clipboard::SetText(const std::string& text) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        S().local_ = text;
        return {};
    }
    if (SDL_SetClipboardText(text.c_str()) != 0) return std::string("the clipboard refused the text: ") + SDL_GetError();
    return {};
}

std::string Clipboard::Text() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return S().local_;
    char* text = SDL_GetClipboardText();
    // A null result reads as empty text; the copy is taken before SDL's buffer is freed.
    std::string copy = text ? text : "";
    SDL_free(text);
    return copy;
}

} // namespace engine
