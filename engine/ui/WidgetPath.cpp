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
        if (o == top) break;
    }
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += (*it)->Name();
    }
    return path;
}

} // namespace engine
