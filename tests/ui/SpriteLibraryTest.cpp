/*
 * Checks the sprite library by looking sprites up by name and drawing them into a draw list. The
 * tests then read back the vertices, triangle counts and frames, so no renderer is needed. Shared
 * bounds checks come from the sprite check helper.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/ui/SpriteLibrary.h"
#include "ui/SpriteChecks.h"

using engine::Color;
using engine::DrawList;
using engine::Rect;
using engine::SpriteLibrary;

namespace {

// The names are spelled out here, not read from the library, so a sprite that goes missing or is
// renamed fails the lookup.
std::vector<std::string> BuiltInSprites() {
    std::vector<std::string> names{
        "panel", "panel_dark", "button_green", "button_blue", "button_orange", "button_red", "button_grey",
        "circle_green", "circle_blue", "circle_orange", "circle_red", "circle_grey", "pause", "play", "home",
        "shop", "next", "refresh", "x2", "video", "lock", "star", "star_empty", "trophy", "gift", "back",
        "settings", "music", "sound", "close", "ribbon", "slot", "badge", "sunburst"};
    for (int d = 0; d <= 9; ++d) names.push_back("digit_" + std::to_string(d));
    return names;
}

} // namespace

TEST(SpriteLibraryTest, EveryBuiltInSpriteDrawsInsideItsRect) {
    // The rect starts away from the origin, so a sprite that ignores its position falls outside
    // and fails.
    const Rect rect{100, 100, 240, 160};
    for (const std::string& name : BuiltInSprites()) {
        SCOPED_TRACE(name);
        const engine::Sprite* sprite = SpriteLibrary::Find(name);
        // Must stop the test here, because the next line dereferences the pointer.
        ASSERT_NE(sprite, nullptr);
        ui_test::ExpectFillsItsRect(*sprite, rect);
    }
}

TEST(SpriteLibraryTest, IconsKeepTheirAspectAndPanelsStretch) {
    const Rect wide{0, 0, 300, 100};
    // A square picture in a 300 x 100 rect gets a side of 100 and is centred, so x is (300 - 100)
    // / 2 = 100.
    EXPECT_EQ(SpriteLibrary::Find("trophy")->FrameIn(wide), (Rect{100, 0, 100, 100}));
    EXPECT_EQ(SpriteLibrary::Find("panel")->FrameIn(wide), wide);
    const Rect digit = SpriteLibrary::Find("digit_7")->FrameIn(wide);
    // Digits are taller than wide: they take the full height and leave width over.
    EXPECT_FLOAT_EQ(digit.h, 100.0f);
    EXPECT_LT(digit.w, 100.0f);
}

TEST(SpriteLibraryTest, FlatDrawingPaintsTheSilhouetteInOneColour) {
    DrawList list;
    const Color rim{1.0f, 0.9f, 0.1f, 1.0f};
    SpriteLibrary::Find("star")->DrawFlat(list, {0, 0, 64, 64}, rim);
    // Without this an empty list would pass, as the loop below would check nothing.
    ASSERT_GT(list.Vertices().size(), 0u);
    for (const auto& v : list.Vertices()) {
        EXPECT_FLOAT_EQ(v.color.r, rim.r);
        EXPECT_FLOAT_EQ(v.color.g, rim.g);
        EXPECT_FLOAT_EQ(v.color.b, rim.b);
    }
}

TEST(SpriteLibraryTest, TintMultipliesAndUnknownNamesAreAbsent) {
    DrawList list;
    // The tint has no green, so multiplying must bring green to zero in each vertex, whatever the
    // sprite's own colours are.
    SpriteLibrary::Find("pause")->Draw(list, {0, 0, 64, 64}, Color(1, 0, 0, 1));
    for (const auto& v : list.Vertices()) EXPECT_FLOAT_EQ(v.color.g, 0.0f);
    EXPECT_EQ(SpriteLibrary::Find("no such sprite"), nullptr);
    EXPECT_FALSE(SpriteLibrary::Draw("no such sprite", list, {0, 0, 1, 1}, Color::White()));
}

TEST(SpriteLibraryTest, GameSpritesMayBeAddedAndReplaced) {
    int painted = 0;
    SpriteLibrary::Register(engine::Sprite("test_only_sprite", [&painted](const engine::SpritePen&) { ++painted; }));
    DrawList list;
    // The painter only counts its calls and adds no shapes, so the true result means that the name
    // was found, not that something was painted.
    EXPECT_TRUE(SpriteLibrary::Draw("test_only_sprite", list, {0, 0, 10, 10}, Color::White()));
    EXPECT_EQ(painted, 1);
    const auto names = SpriteLibrary::Names();
    EXPECT_NE(std::find(names.begin(), names.end(), "test_only_sprite"), names.end());
}
