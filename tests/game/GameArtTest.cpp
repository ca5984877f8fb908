/*
 * Looks up each of the game's listed pictures by name and checks how it draws within a given rect.
 * Register has to run first, since the lookup goes through the shared sprite library.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/art/GameArt.h"
#include "ui/SpriteChecks.h"

namespace {

// Every picture of the game's own that its scenes and advertisements name.
const std::vector<std::string>& GamePictures() {
    static const std::vector<std::string> names{
        "coin", "heart", "heart_empty", "wheel", "skull", "sword", "fist", "arrow_left", "arrow_right",
        "arrow_left_correct", "arrow_right_correct", "arrow_left_fail", "arrow_right_fail", "level_node",
        "level_locked", "boss_node", "ad_poster_0", "ad_poster_1", "ad_poster_2", "ad_icon_0", "ad_icon_1",
        "ad_icon_2"};
    return names;
}

TEST(GameArtTest, EveryPictureOfTheGameDrawsInsideItsRect) {
    brawler::GameArt::Register();
    // Off the origin and wider than tall, so a picture that ignored the rect's position or assumed
    // a square would show.
    const engine::Rect rect{100, 100, 240, 160};
    for (const std::string& name : GamePictures()) {
        SCOPED_TRACE(name);
        const engine::Sprite* sprite = engine::SpriteLibrary::Find(name);
        // Ends the test here, because the pointer is dereferenced next.
        ASSERT_NE(sprite, nullptr);
        ui_test::ExpectFillsItsRect(*sprite, rect);
    }
}

} // namespace
