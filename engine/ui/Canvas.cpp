/*
 * Tracks the enabled canvases in state held by the current Process and finds the root canvas of an
 * object.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

bool Canvas::IsUnderCanvas(const GameObject& object) {
    return RootOf(object) != nullptr;
}

Canvas* Canvas::RootOf(const GameObject& object) {
    Canvas* root = nullptr;
    // The walk goes on past the first canvas found, so an outer canvas replaces a nested one.
    for (const GameObject* o = &object; o; o = o->Parent())
        if (auto* canvas = o->Get<Canvas>()) root = canvas;
    return root;
}

std::vector<Canvas*> Canvas::ActiveRoots() {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : S().live_) {
        if (!canvas->IsActiveAndEnabled()) continue;
        if (RootOf(canvas->gameObject()) != canvas) continue;
        roots.push_back(canvas);
    }
    // A plain std::sort could reorder canvases of equal sortOrder and change which one is on top.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    return roots;
}

void Canvas::OnEnable() { S().live_.push_back(this); }

// OnDisable always runs before a canvas is destroyed, so live_ never holds a dead one.
void Canvas::OnDisable() { std::erase(S().live_, this); }

} // namespace engine
