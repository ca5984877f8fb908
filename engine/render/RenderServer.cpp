#include "engine/render/RenderServer.h"

#include "engine/render/NullRenderer.h"

namespace engine {

namespace {

std::unique_ptr<Renderer>& Installed() {
    static std::unique_ptr<Renderer> renderer;
    return renderer;
}

} // namespace

Renderer& RenderServer::Current() {
    auto& renderer = Installed();
    if (!renderer) renderer = std::make_unique<NullRenderer>();
    return *renderer;
}

void RenderServer::Install(std::unique_ptr<Renderer> renderer) { Installed() = std::move(renderer); }

} // namespace engine
