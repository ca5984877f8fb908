/*
 * Fills the sprite library from the three makers, taking "boss_node" as the sign that the whole
 * set is already there; the advertisements are installed on each call.
 */
#include "game/art/GameArt.h"

#include <utility>

#include "engine/ui/SpriteLibrary.h"
#include "game/art/AdGames.h"
#include "game/art/DuelSprites.h"
#include "game/art/MapSprites.h"
#include "game/art/RewardSprites.h"

namespace brawler {

void GameArt::Register() {
    if (!engine::SpriteLibrary::Has("boss_node")) {
        for (auto* make : {&DuelSprites::Make, &MapSprites::Make, &RewardSprites::Make})
            for (engine::Sprite& sprite : make()) engine::SpriteLibrary::Register(std::move(sprite));
    }
    AdGames::Install();
}

} // namespace brawler
