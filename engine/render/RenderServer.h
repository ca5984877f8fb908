#pragma once
#include <memory>

#include "engine/render/Renderer.h"

namespace engine {

// Where the game finds the renderer in use: a null renderer until the app installs a
// real one. Installing replaces (and destroys) the previous renderer, so nobody keeps
// the reference across an Install; install null before SDL shuts down.
class RenderServer {
public:
    static Renderer& Current();
    // nullptr goes back to the null renderer.
    static void Install(std::unique_ptr<Renderer> renderer);
};

} // namespace engine
