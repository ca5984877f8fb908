/*
 * Builds a slash-joined name path by climbing from an object to its root canvas, and matches path
 * endings on whole names.
 */
#include "engine/ui/WidgetPath.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

std::string WidgetPath(const GameObject& object) {
    const Canvas* canvas = Canvas::RootOf(object);
    const GameObject* top = canvas ? &canvas->gameObject() : nullptr;
    std::vector<const GameObject*> chain;
    for (const GameObject* o = &object; o; o = o->Parent()) {
        chain.push_back(o);
        // Tested after the push, so the canvas's own name is included. With no canvas, top is null
        // and the climb runs to the root.
        if (o == top) break;
    }
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += (*it)->Name();
    }
    return path;
}

bool PathHasTail(const std::string& path, const std::string& tail) {
    if (tail.empty() || tail.size() > path.size()) return false;
    if (path.compare(path.size() - tail.size(), tail.size(), tail) != 0) return false;
    // The equal-size test comes first, which keeps the index from dropping below zero.
    return tail.size() == path.size() || path[path.size() - tail.size() - 1] == '/';
}

} // namespace engine
