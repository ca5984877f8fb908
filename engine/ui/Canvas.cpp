#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

bool Canvas::IsUnderCanvas(const GameObject& object) {
    return RootOf(object) != nullptr;
}

Canvas* Canvas::RootOf(const GameObject& object) {
    Canvas* root = nullptr;
    for (const GameObject* o = &object; o; o = o->Parent())
        if (auto* canvas = o->Get<Canvas>()) root = canvas;
    return root;
}

std::vector<Canvas*> Canvas::ActiveRoots() {
    std::vector<Canvas*> roots;
    if (!World::HasCurrent()) return roots;
    for (Canvas* canvas : World::Current().FindObjectsOfType<Canvas>()) {
        if (!canvas->IsActiveAndEnabled()) continue;
        if (RootOf(canvas->gameObject()) != canvas) continue;
        roots.push_back(canvas);
    }
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    return roots;
}

} // namespace engine
