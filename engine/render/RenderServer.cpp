/*
 * Holds the renderer in use in a slot of the current Process's state; Install and Take change the
 * slot, and Current fills it when empty.
 */
#include "engine/render/RenderServer.h"

#include "engine/core/Process.h"
#include "engine/render/NullRenderer.h"

namespace engine {

struct RenderServer::State {
    std::unique_ptr<Renderer> renderer;
};

RenderServer::State& RenderServer::S() { return Process::Current().Get<State>(); }

Renderer& RenderServer::Current() {
    auto& renderer = S().renderer;
    // Made on demand, so the first call after Install(nullptr) or Take builds a new one.
    if (!renderer) renderer = std::make_unique<NullRenderer>();
    return *renderer;
}

void RenderServer::Install(std::unique_ptr<Renderer> renderer) { S().renderer = std::move(renderer); }

std::unique_ptr<Renderer> RenderServer::Take() { return std::move(S().renderer); }

} // namespace engine
