// The SDL, SDL_ttf, SDL_image and fontconfig functions the game calls, defined here
// with the libraries' own signatures (their headers declare each one, so a
// difference does not compile). Each looks its library's function up on its first
// call and passes its arguments on (see PlatformLibrary). When the library cannot be
// opened a function answers as the library does when it fails (null, -1, false),
// and SDL_GetError says which library and why: a window that cannot open then ends
// the program as it did when SDL itself could not start one.
//
// Only functions with a fixed list of arguments can be passed on this way; none of
// SDL's variadic ones (SDL_SetError, SDL_Log) is used by the game.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include "engine/platform/desktop/PlatformLibrary.h"

using engine::PlatformLibrary;

// The resolved address is kept where the call is: one look-up for the life of
// the program, as a linked call's would be.
#define BRAWLER_LOOKUP(library, name)                                                                                  \
    static const auto real = PlatformLibrary::Find<decltype(&::name)>(PlatformLibrary::Name::library, #name)

// Makes one forwarding function out of a row. params and args are whole parenthesised groups, so
// their commas pass through as part of a single macro argument: params becomes the parameter list
// as it stands, and args, put after real, makes the call. SDL_GetWindowFlags, for one, ends in
// return real (window). The same return serves void functions, since C++ lets them return a void
// expression; that is why their failed value is written void(). A null result stays in the static
// as well, so a function not found the first time goes on answering failed without another search.
#define BRAWLER_FORWARD(library, Result, name, params, args, failed)                                                   \
    extern "C" Result name params {                                                                                    \
        BRAWLER_LOOKUP(library, name);                                                                                 \
        if (!real) return failed;                                                                                      \
        return real args;                                                                                              \
    }

// What only asks about or ends what the library started: a library not yet open
// started nothing, and is not opened for it.
#define BRAWLER_FORWARD_IF_OPEN(library, Result, name, params, args, failed)                                           \
    extern "C" Result name params {                                                                                    \
        if (!PlatformLibrary::IsOpen(PlatformLibrary::Name::library)) return failed;                                   \
        BRAWLER_LOOKUP(library, name);                                                                                 \
        if (!real) return failed;                                                                                      \
        return real args;                                                                                              \
    }

// A row holds the library, the result type, the name, the parameters, the same names as call
// arguments, and the answer when the function cannot be reached. That answer must make sense to
// the caller: null for a pointer, -1 where the library returns 0 for success, but 0 for
// SDL_PollEvent, which ends an event loop, and for SDL_NumJoysticks, which leaves nothing to open.
// SDL_strcasecmp gives -1 because 0 would say that the strings are equal. A failed answer writes
// no output parameter: after SDL_GetWindowSize, w and h hold whatever the caller had put in them.
#define BRAWLER_PLATFORM_FUNCTIONS(X)                                                                                  \
    X(Fontconfig, void, FcConfigDestroy, (FcConfig* config), (config), void())                                         \
    X(Fontconfig, FcBool, FcConfigSubstitute, (FcConfig* config, FcPattern* p, FcMatchKind kind), (config, p, kind),   \
      FcFalse)                                                                                                         \
    X(Fontconfig, void, FcDefaultSubstitute, (FcPattern* pattern), (pattern), void())                                  \
    X(Fontconfig, FcPattern*, FcFontMatch, (FcConfig* config, FcPattern* p, FcResult* result), (config, p, result),    \
      nullptr)                                                                                                         \
    X(Fontconfig, FcConfig*, FcInitLoadConfigAndFonts, (void), (), nullptr)                                            \
    X(Fontconfig, FcBool, FcPatternAddBool, (FcPattern* p, const char* object, FcBool b), (p, object, b), FcFalse)     \
    X(Fontconfig, FcBool, FcPatternAddInteger, (FcPattern* p, const char* object, int i), (p, object, i), FcFalse)     \
    X(Fontconfig, FcBool, FcPatternAddString, (FcPattern* p, const char* object, const FcChar8* s), (p, object, s),    \
      FcFalse)                                                                                                         \
    X(Fontconfig, FcPattern*, FcPatternCreate, (void), (), nullptr)                                                    \
    X(Fontconfig, void, FcPatternDestroy, (FcPattern* p), (p), void())                                                 \
    X(Fontconfig, FcResult, FcPatternGetString, (const FcPattern* p, const char* object, int n, FcChar8** s), (p,      \
      object, n, s), FcResultNoMatch)                                                                                  \
    X(Image, int, IMG_SavePNG, (SDL_Surface* surface, const char* file), (surface, file), -1)                          \
    X(Sdl, SDL_Surface*, SDL_CreateRGBSurfaceWithFormat, (Uint32 flags, int width, int height, int depth,              \
      Uint32 format), (flags, width, height, depth, format), nullptr)                                                  \
    X(Sdl, SDL_Renderer*, SDL_CreateRenderer, (SDL_Window* window, int index, Uint32 flags), (window, index, flags),   \
      nullptr)                                                                                                         \
    X(Sdl, SDL_Renderer*, SDL_CreateSoftwareRenderer, (SDL_Surface* surface), (surface), nullptr)                      \
    X(Sdl, SDL_Texture*, SDL_CreateTexture, (SDL_Renderer* renderer, Uint32 format, int access, int w, int h),         \
      (renderer, format, access, w, h), nullptr)                                                                       \
    X(Sdl, SDL_Texture*, SDL_CreateTextureFromSurface, (SDL_Renderer* renderer, SDL_Surface* surface), (renderer,      \
      surface), nullptr)                                                                                               \
    X(Sdl, SDL_Window*, SDL_CreateWindow, (const char* title, int x, int y, int w, int h, Uint32 flags), (title, x, y, \
      w, h, flags), nullptr)                                                                                           \
    X(Sdl, void, SDL_DestroyRenderer, (SDL_Renderer* renderer), (renderer), void())                                    \
    X(Sdl, void, SDL_DestroyTexture, (SDL_Texture* texture), (texture), void())                                        \
    X(Sdl, void, SDL_DestroyWindow, (SDL_Window* window), (window), void())                                            \
    X(Sdl, void, SDL_FreeSurface, (SDL_Surface* surface), (surface), void())                                           \
    X(Sdl, void*, SDL_GL_GetProcAddress, (const char* proc), (proc), nullptr)                                          \
    X(Sdl, void, SDL_GameControllerClose, (SDL_GameController* gamecontroller), (gamecontroller), void())              \
    X(Sdl, SDL_Joystick*, SDL_GameControllerGetJoystick, (SDL_GameController* gamecontroller), (gamecontroller),       \
      nullptr)                                                                                                         \
    X(Sdl, const char*, SDL_GameControllerName, (SDL_GameController* gamecontroller), (gamecontroller), nullptr)       \
    X(Sdl, SDL_GameController*, SDL_GameControllerOpen, (int joystick_index), (joystick_index), nullptr)               \
    X(Sdl, char*, SDL_GetClipboardText, (void), (), nullptr)                                                           \
    X(Sdl, int, SDL_GetCurrentDisplayMode, (int displayIndex, SDL_DisplayMode* mode), (displayIndex, mode), -1)        \
    X(Sdl, const char*, SDL_GetHint, (const char* name), (name), nullptr)                                              \
    X(Sdl, SDL_Renderer*, SDL_GetRenderer, (SDL_Window* window), (window), nullptr)                                    \
    X(Sdl, int, SDL_GetRendererInfo, (SDL_Renderer* renderer, SDL_RendererInfo* info), (renderer, info), -1)           \
    X(Sdl, int, SDL_GetRendererOutputSize, (SDL_Renderer* renderer, int* w, int* h), (renderer, w, h), -1)             \
    X(Sdl, int, SDL_GetWindowDisplayIndex, (SDL_Window* window), (window), -1)                                         \
    X(Sdl, Uint32, SDL_GetWindowFlags, (SDL_Window* window), (window), 0)                                              \
    X(Sdl, SDL_Window*, SDL_GetWindowFromID, (Uint32 id), (id), nullptr)                                               \
    X(Sdl, void, SDL_GetWindowSize, (SDL_Window* window, int* w, int* h), (window, w, h), void())                      \
    X(Sdl, SDL_Surface*, SDL_GetWindowSurface, (SDL_Window* window), (window), nullptr)                                \
    X(Sdl, int, SDL_Init, (Uint32 flags), (flags), -1)                                                                 \
    X(Sdl, int, SDL_InitSubSystem, (Uint32 flags), (flags), -1)                                                        \
    X(Sdl, SDL_bool, SDL_IntersectRect, (const SDL_Rect* A, const SDL_Rect* B, SDL_Rect* result), (A, B, result),      \
      SDL_FALSE)                                                                                                       \
    X(Sdl, SDL_JoystickID, SDL_JoystickInstanceID, (SDL_Joystick* joystick), (joystick), -1)                           \
    X(Sdl, int, SDL_PollEvent, (SDL_Event* event), (event), 0)                                                         \
    X(Sdl, int, SDL_WaitEventTimeout, (SDL_Event* event, int timeout), (event, timeout), 0)                            \
    X(Sdl, void, SDL_PumpEvents, (void), (), void())                                                                   \
    X(Sdl, SDL_bool, SDL_HasEvents, (Uint32 minType, Uint32 maxType), (minType, maxType), SDL_FALSE)                   \
    X(Sdl, int, SDL_NumJoysticks, (void), (), 0)                                                                       \
    X(Sdl, SDL_RWops*, SDL_RWFromConstMem, (const void* mem, int size), (mem, size), nullptr)                         \
    X(Sdl, SDL_RWops*, SDL_RWFromFile, (const char* file, const char* mode), (file, mode), nullptr)                    \
    X(Sdl, int, SDL_RenderClear, (SDL_Renderer* renderer), (renderer), -1)                                             \
    X(Sdl, int, SDL_RenderCopy, (SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* srcrect,                \
      const SDL_Rect* dstrect), (renderer, texture, srcrect, dstrect), -1)                                             \
    X(Sdl, int, SDL_RenderCopyF, (SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* srcrect,               \
      const SDL_FRect* dstrect), (renderer, texture, srcrect, dstrect), -1)                                            \
    X(Sdl, int, SDL_RenderFillRect, (SDL_Renderer* renderer, const SDL_Rect* rect), (renderer, rect), -1)              \
    X(Sdl, int, SDL_RenderFlush, (SDL_Renderer* renderer), (renderer), -1)                                             \
    X(Sdl, int, SDL_RenderGeometryRaw, (SDL_Renderer* renderer, SDL_Texture* texture, const float* xy, int xy_stride,  \
      const SDL_Color* color, int color_stride, const float* uv, int uv_stride, int num_vertices, const void* indices, \
      int num_indices, int size_indices), (renderer, texture, xy, xy_stride, color, color_stride, uv, uv_stride,       \
      num_vertices, indices, num_indices, size_indices), -1)                                                           \
    X(Sdl, void, SDL_RenderGetScale, (SDL_Renderer* renderer, float* scaleX, float* scaleY), (renderer, scaleX,        \
      scaleY), void())                                                                                                 \
    X(Sdl, void, SDL_RenderPresent, (SDL_Renderer* renderer), (renderer), void())                                      \
    X(Sdl, int, SDL_RenderReadPixels, (SDL_Renderer* renderer, const SDL_Rect* rect, Uint32 format, void* pixels,      \
      int pitch), (renderer, rect, format, pixels, pitch), -1)                                                         \
    X(Sdl, int, SDL_RenderSetClipRect, (SDL_Renderer* renderer, const SDL_Rect* rect), (renderer, rect), -1)           \
    X(Sdl, int, SDL_RenderSetLogicalSize, (SDL_Renderer* renderer, int w, int h), (renderer, w, h), -1)                \
    X(Sdl, int, SDL_RenderSetViewport, (SDL_Renderer* renderer, const SDL_Rect* rect), (renderer, rect), -1)           \
    X(Sdl, void, SDL_RenderWindowToLogical, (SDL_Renderer* renderer, int windowX, int windowY, float* logicalX,        \
      float* logicalY), (renderer, windowX, windowY, logicalX, logicalY), void())                                      \
    X(Sdl, int, SDL_SetClipboardText, (const char* text), (text), -1)                                                  \
    X(Sdl, SDL_bool, SDL_SetHintWithPriority, (const char* name, const char* value, SDL_HintPriority priority), (name, \
      value, priority), SDL_FALSE)                                                                                     \
    X(Sdl, int, SDL_SetRenderDrawBlendMode, (SDL_Renderer* renderer, SDL_BlendMode blendMode), (renderer, blendMode),  \
      -1)                                                                                                              \
    X(Sdl, int, SDL_SetRenderDrawColor, (SDL_Renderer* renderer, Uint8 r, Uint8 g, Uint8 b, Uint8 a), (renderer, r, g, \
      b, a), -1)                                                                                                       \
    X(Sdl, int, SDL_SetRenderTarget, (SDL_Renderer* renderer, SDL_Texture* texture), (renderer, texture), -1)          \
    X(Sdl, int, SDL_SetTextureAlphaMod, (SDL_Texture* texture, Uint8 alpha), (texture, alpha), -1)                     \
    X(Sdl, int, SDL_SetTextureBlendMode, (SDL_Texture* texture, SDL_BlendMode blendMode), (texture, blendMode), -1)    \
    X(Sdl, int, SDL_SetTextureScaleMode, (SDL_Texture* texture, SDL_ScaleMode scaleMode), (texture, scaleMode), -1)    \
    X(Sdl, int, SDL_SetWindowFullscreen, (SDL_Window* window, Uint32 flags), (window, flags), -1)                      \
    X(Sdl, int, SDL_UpdateTexture, (SDL_Texture* texture, const SDL_Rect* rect, const void* pixels, int pitch),        \
      (texture, rect, pixels, pitch), -1)                                                                              \
    X(Sdl, int, SDL_UpdateWindowSurfaceRects, (SDL_Window* window, const SDL_Rect* rects, int numrects), (window,      \
      rects, numrects), -1)                                                                                            \
    X(Sdl, void, SDL_free, (void* mem), (mem), void())                                                                 \
    X(Sdl, int, SDL_strcasecmp, (const char* str1, const char* str2), (str1, str2), -1)                                \
    X(Ttf, void, TTF_CloseFont, (TTF_Font* font), (font), void())                                                      \
    X(Ttf, int, TTF_FontHeight, (const TTF_Font* font), (font), 0)                                                     \
    X(Ttf, int, TTF_FontLineSkip, (const TTF_Font* font), (font), 0)                                                   \
    X(Ttf, int, TTF_GetFontStyle, (const TTF_Font* font), (font), 0)                                                   \
    X(Ttf, int, TTF_Init, (void), (), -1)                                                                              \
    X(Ttf, TTF_Font*, TTF_OpenFont, (const char* file, int ptsize), (file, ptsize), nullptr)                           \
    X(Ttf, TTF_Font*, TTF_OpenFontRW, (SDL_RWops* src, int freesrc, int ptsize), (src, freesrc, ptsize), nullptr)      \
    X(Ttf, SDL_Surface*, TTF_RenderUTF8_Blended, (TTF_Font* font, const char* text, SDL_Color fg), (font, text, fg),   \
      nullptr)                                                                                                         \
    X(Ttf, SDL_Surface*, TTF_RenderUTF8_Blended_Wrapped, (TTF_Font* font, const char* text, SDL_Color fg,              \
      Uint32 wrapLength), (font, text, fg, wrapLength), nullptr)                                                       \
    X(Ttf, void, TTF_SetFontOutline, (TTF_Font* font, int outline), (font, outline), void())                           \
    X(Ttf, int, TTF_SetFontSize, (TTF_Font* font, int ptsize), (font, ptsize), -1)                                     \
    X(Ttf, void, TTF_SetFontStyle, (TTF_Font* font, int style), (font, style), void())                                 \
    X(Ttf, void, TTF_SetFontWrappedAlign, (TTF_Font* font, int align), (font, align), void())                          \
    X(Ttf, int, TTF_SizeUTF8, (TTF_Font* font, const char* text, int* w, int* h), (font, text, w, h), -1)

// Rows of the same shape for calls that may come while their library is not open, such as clean-up
// after a start that failed or a run that used no fonts. Their macro asks IsOpen before it reaches
// the static look-up, and that order matters: an SDL_WasInit made too early answers 0 and stores
// nothing, so once another call has opened SDL the next SDL_WasInit finds the real function. Each
// row asks about its own library, so TTF_Quit does nothing when only SDL is open. A function that
// has to start something belongs in the first list, since here it would not open its library.
#define BRAWLER_PLATFORM_FUNCTIONS_IF_OPEN(X)                                                                          \
    X(Sdl, Uint32, SDL_WasInit, (Uint32 flags), (flags), 0)                                                            \
    X(Sdl, void, SDL_QuitSubSystem, (Uint32 flags), (flags), void())                                                   \
    X(Sdl, void, SDL_Quit, (void), (), void())                                                                         \
    X(Ttf, void, TTF_Quit, (void), (), void())

// Each list is handed the macro that turns its rows into definitions, so a new function needs only
// a row, in one list and not both, or it would be defined twice. Inside a forwarder ::name means
// the forwarder itself, but only decltype looks at it, for its type; the call goes through real.
// The args of a row must follow the order of its params: the compiler checks types, so it would
// not notice w and h swapped in SDL_CreateTexture, where both are int.
BRAWLER_PLATFORM_FUNCTIONS(BRAWLER_FORWARD)
BRAWLER_PLATFORM_FUNCTIONS_IF_OPEN(BRAWLER_FORWARD_IF_OPEN)

// Also tells why SDL itself could not be opened.
extern "C" const char* SDL_GetError(void) {
    // Not a row of either list, because it has a second source for its text. Get is asked on each
    // call and comes before the look-up: while SDL is not open, the static below is not reached,
    // so no null is stored in it for good. The second list asks IsOpen instead, which does not
    // open anything. SDL_ttf and SDL_image define TTF_GetError and IMG_GetError as SDL_GetError,
    // so code that asks for their errors arrives here too.
    if (PlatformLibrary::Get(PlatformLibrary::Name::Sdl)) {
        // The static is set the first time control gets here, with SDL open, and later calls reuse
        // it. Its type comes from SDL's own declaration, a function that takes nothing and returns
        // const char*, so the call needs no cast and the result goes straight back to the caller.
        BRAWLER_LOOKUP(Sdl, SDL_GetError);
        // SDL's message is passed on as it is, also when it is empty because nothing has failed.
        // The text belongs to SDL: a caller reads or copies it but does not free it, and a later
        // error may overwrite it. If SDL opened but the function was not found in it, real is
        // null, and control leaves the block for the text below instead of calling through a null
        // pointer.
        if (real) return real();
    }
    // Reached in two cases: SDL did not open, or it opened and SDL_GetError was not found in it.
    // The text is the one kept for SDL, whichever library the caller was using. c_str does not
    // return null, so the result can be printed without a check, and like SDL's own message it is
    // only lent: the caller must not free it.
    return PlatformLibrary::Error(PlatformLibrary::Name::Sdl).c_str();
}
