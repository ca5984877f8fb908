/*
 * Walks the world and then the canvases, giving each drawable its sort key before it draws.
 * DrawWorld registers the background levels, asks the renderer how far up it has kept them and
 * skips the drawables below that layer. DrawCanvasTree recurses through each canvas, handing down
 * the view and one running order number. The level list is per-process state that lasts between
 * frames.
 */
#include "engine/ui/SceneRenderer.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Drawable.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderServer.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"

namespace engine {

namespace {

// Resets transform and alpha along with the sort key, so nothing set by the previous drawable
// reaches the next.
void Prepare(DrawList& list, int layer, int order) {
    list.SetSort(layer, order);
    list.SetTransform(Affine{});
    list.SetAlpha(1.0f);
}

} // namespace

void SceneRenderer::Build(DrawList& list) {
    if (!World::HasCurrent()) return;
    DrawWorld(list);
    for (const Canvas* canvas : Canvas::ActiveRoots()) {
        int order = 0;
        DrawCanvasTree(list, canvas->gameObject(), Affine{}, kCanvasLayer + canvas->sortOrder, order);
    }
    Prepare(list, 0, 0);
}

void SceneRenderer::Build(DrawList& list, Color& clear) {
    clear = ClearColor();
    Build(list);
}

Color SceneRenderer::ClearColor() {
    if (const Camera* camera = Camera::Main()) return camera->background;
    return Color::Rgb8(28, 30, 44);
}

void SceneRenderer::MarkBackground(DrawList& list, const Affine& view) {
    auto mix = [](std::uint64_t h, std::int64_t v) { return (h ^ std::uint64_t(v)) * 1099511628211ull; };
    // The zoom and the scene, for every level; then whole pixels of the level's own
    // travel (a settling camera's last fractions of a pixel do not show in a
    // backdrop) and its refresh tick.
    const std::uint64_t shared =
        mix(mix(14695981039346656037ull, std::llround(view.a * 4096.0f)), SceneManager::LoadCount());
    for (const BackgroundLevel& level : S().backgroundLevels_) {
        // With travel 0.5, moving tx from 100 to 101 takes the rounded value from 50 to 51; with
        // travel 0 it stays 0.
        std::uint64_t key = mix(shared, std::llround(view.tx * level.travel.x));
        key = mix(key, std::llround(view.ty * level.travel.y));
        // At 2 Hz the tick goes from 2 to 3 at 1.5 seconds; at 0 Hz it stays 0.
        key = mix(key, std::int64_t(std::floor(Time::Now() * double(level.refreshHz))));
        // Setting the low bit means the key is never zero.
        list.AddBackgroundLevel(level.belowLayer, key | 1u);
    }
}

void SceneRenderer::DrawWorld(DrawList& list) {
    const Camera* camera = Camera::Main();
    const Affine view = camera ? camera->ViewTransform() : Affine{};
    MarkBackground(list, view);
    // A background the renderer keeps is not built again.
    const int kept = RenderServer::Current().KeptBackgroundLayer(list);
    for (const Drawable* drawable : World::Current().FindObjectsOfType<Drawable>()) {
        if (drawable->sortingLayer < kept) continue;
        // Objects under a canvas are left to DrawCanvasTree, or they would be drawn twice.
        if (!drawable->IsActiveAndEnabled() || Canvas::IsUnderCanvas(drawable->gameObject())) continue;
        Prepare(list, drawable->sortingLayer, drawable->orderInLayer);
        drawable->Draw(list, view);
    }
}

void SceneRenderer::DrawCanvasTree(DrawList& list, const GameObject& object, const Affine& parentView, int layer,
                                   int& order) {
    if (!object.activeSelf()) return;
    Affine view = parentView;
    if (const Button* button = object.Get<Button>(); button && button->enabled()) view = parentView * button->PressView();

    // Widgets whose clip must stay open while the children draw. They are closed last to first, so
    // nested clips on one object unwind correctly, and with later order numbers than the children.
    std::vector<const Widget*> closers;
    for (const auto& c : object.Components()) {
        const auto* drawable = dynamic_cast<const Drawable*>(c.get());
        if (!drawable || !drawable->enabled()) continue;
        Prepare(list, layer, order++);
        drawable->Draw(list, view);
        if (const auto* widget = dynamic_cast<const Widget*>(drawable); widget && widget->ClipsChildren())
            closers.push_back(widget);
    }
    for (const GameObject* child : object.Children()) DrawCanvasTree(list, *child, view, layer, order);
    for (auto it = closers.rbegin(); it != closers.rend(); ++it) {
        Prepare(list, layer, order++);
        (*it)->DrawAfterChildren(list, view);
    }
}

} // namespace engine
