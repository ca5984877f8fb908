/*
 * Holds one process-wide map from name to sprite, filled with the built-in sets on first use and
 * open to additions afterwards. Every look-up and registration goes through Table, so whichever
 * comes first triggers the build.
 */
#include "engine/ui/SpriteLibrary.h"

#include "engine/ui/AwardSprites.h"
#include "engine/ui/IconSprites.h"
#include "engine/ui/NumberSprites.h"
#include "engine/ui/PanelSprites.h"

namespace engine {

std::map<std::string, Sprite>& SpriteLibrary::Table() {
    static std::map<std::string, Sprite> table = [] {
        std::map<std::string, Sprite> t;
        // When two sets share a name, the later one in this list wins.
        for (auto* make : {&PanelSprites::Make, &IconSprites::Make, &AwardSprites::Make, &NumberSprites::Make})
            for (Sprite& sprite : make()) {
                // Copied first, so the key does not refer into the sprite being moved from.
                const std::string name = sprite.Name();
                t.insert_or_assign(name, std::move(sprite));
            }
        return t;
    }();
    return table;
}

const Sprite* SpriteLibrary::Find(const std::string& name) {
    const auto& table = Table();
    const auto it = table.find(name);
    return it == table.end() ? nullptr : &it->second;
}

void SpriteLibrary::Register(Sprite sprite) {
    const std::string name = sprite.Name();
    // Replacing assigns into the existing map node, so pointers handed out by Find stay valid and
    // then show the new picture.
    Table().insert_or_assign(name, std::move(sprite));
}

std::vector<std::string> SpriteLibrary::Names() {
    std::vector<std::string> names;
    for (const auto& [name, sprite] : Table()) names.push_back(name);
    return names;
}

bool SpriteLibrary::Draw(const std::string& name, DrawList& list, const Rect& localRect, Color tint) {
    const Sprite* sprite = Find(name);
    if (!sprite) return false;
    sprite->Draw(list, localRect, tint);
    return true;
}

} // namespace engine
