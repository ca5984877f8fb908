/*
 * Keeps the renderer in a slot that belongs to the current Process. Current fills an empty slot
 * with a null renderer, so the slot may be emptied by Take or by installing null.
 */
#include "engine/render/RenderServer.h"

#include "engine/core/Process.h"
#include "engine/render/NullRenderer.h"

namespace engine {

namespace {

struct InstalledRenderer {
    std::unique_ptr<Renderer> renderer;
};

std::unique_ptr<Renderer>& Installed() { return Process::Current().Get<InstalledRenderer>().renderer; }

} // namespace

Renderer& RenderServer::Current() {
    auto& renderer = Installed();
    if (!renderer) renderer = std::make_unique<NullRenderer>();
    return *renderer;
}

void RenderServer::Install(std::unique_ptr<Renderer> renderer) { Installed() = std::move(renderer); }

std::unique_ptr<Renderer> RenderServer::Take() { return std::move(Installed()); }

} // namespace engine
