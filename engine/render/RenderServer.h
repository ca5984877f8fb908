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
    // Hands the installed renderer back (null when none is), leaving the null one; a
    // benchmark keeps its window this way across fresh starts of the game.
    static std::unique_ptr<Renderer> Take();

private:
    // What the class keeps for the whole run.
    struct State;
    static State& S();
};

} // namespace engine
