#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/ui/Sprite.h"

namespace engine {

class DrawList;

// Every sprite by name. The built-in set (panels, buttons, icons, award pictures,
// digits) is there from the first look-up; the game registers its own pictures at
// start-up and may replace a built-in one under the same name.
class SpriteLibrary {
public:
    // Null when no sprite has that name.
    static const Sprite* Find(const std::string& name);
    static bool Has(const std::string& name) { return Find(name) != nullptr; }
    static void Register(Sprite sprite);
    static std::vector<std::string> Names();
    // Draws the named sprite; false (drawing nothing) when there is none.
    static bool Draw(const std::string& name, DrawList& list, const Rect& localRect, Color tint);

private:
    static std::map<std::string, Sprite>& Table();
};

} // namespace engine
