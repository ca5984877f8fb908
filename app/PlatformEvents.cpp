#include "app/PlatformEvents.h"

#include <SDL.h>

#include <optional>

#include "engine/input/Input.h"
#include "engine/render/RenderServer.h"

namespace brawler {
namespace {

std::optional<engine::Key> MapKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_LEFT: return engine::Key::Left;
        case SDLK_RIGHT: return engine::Key::Right;
        case SDLK_UP: return engine::Key::Up;
        case SDLK_DOWN: return engine::Key::Down;
        case SDLK_ESCAPE: return engine::Key::Escape;
        case SDLK_SPACE: return engine::Key::Space;
        case SDLK_RETURN: return engine::Key::Enter;
        case SDLK_F11: return engine::Key::F11;
        case SDLK_BACKSPACE: return engine::Key::Backspace;
        default: return std::nullopt;
    }
}

engine::Vec2 Canvas(int x, int y) {
    return engine::RenderServer::Current().WindowToCanvas({float(x), float(y)});
}

} // namespace

void PlatformEvents::Pump() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: quit_ = true; break;
            case SDL_MOUSEMOTION: engine::Input::FeedPointerMove(Canvas(e.motion.x, e.motion.y)); break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) engine::Input::FeedPointerDown(Canvas(e.button.x, e.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) engine::Input::FeedPointerUp(Canvas(e.button.x, e.button.y));
                break;
            case SDL_KEYDOWN: {
                if (e.key.repeat) break;
                const bool altEnter = e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT);
                if (altEnter || e.key.keysym.sym == SDLK_F11) {
                    engine::RenderServer::Current().ToggleFullscreen();
                    break;
                }
                if (const auto k = MapKey(e.key.keysym.sym)) engine::Input::FeedKeyDown(*k);
                break;
            }
            case SDL_KEYUP:
                if (const auto k = MapKey(e.key.keysym.sym)) engine::Input::FeedKeyUp(*k);
                break;
            default: break;
        }
    }
}

} // namespace brawler
