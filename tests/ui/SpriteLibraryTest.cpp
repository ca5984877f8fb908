#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/ui/SpriteLibrary.h"

using engine::Color;
using engine::DrawList;
using engine::Rect;
using engine::SpriteLibrary;

namespace {

std::vector<std::string> GameSprites() {
    std::vector<std::string> names{
        "panel", "panel_dark", "button_green", "button_blue", "button_orange", "button_red", "button_grey",
        "circle_green", "circle_blue", "circle_orange", "circle_red", "circle_grey", "coin", "heart",
        "heart_empty", "pause", "play", "home", "shop", "next", "refresh", "x2", "video", "lock", "star",
        "trophy", "gift", "wheel", "back", "settings", "music", "sound", "close", "skull", "sword", "fist",
        "arrow_left", "arrow_right", "arrow_left_correct", "arrow_right_correct", "arrow_left_fail",
        "arrow_right_fail", "level_node", "level_locked", "boss_node", "ribbon", "slot", "badge", "sunburst"};
    for (int d = 0; d <= 9; ++d) names.push_back("digit_" + std::to_string(d));
    return names;
}

Rect Bounds(const DrawList& list) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const auto& v : list.Vertices()) {
        x0 = std::min(x0, v.pos.x);
        y0 = std::min(y0, v.pos.y);
        x1 = std::max(x1, v.pos.x);
        y1 = std::max(y1, v.pos.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

} // namespace

TEST(SpriteLibraryTest, EverySpriteTheGameNamesDrawsInsideItsRect) {
    const Rect rect{100, 100, 240, 160};
    for (const std::string& name : GameSprites()) {
        SCOPED_TRACE(name);
        const engine::Sprite* sprite = SpriteLibrary::Find(name);
        ASSERT_NE(sprite, nullptr);
        DrawList list;
        sprite->Draw(list, rect, Color::White());
        EXPECT_GT(list.TriangleCount(), 4u);
        const Rect b = Bounds(list);
        // Round strokes may reach a hair past the frame; nothing more.
        constexpr float kSlack = 3.0f;
        EXPECT_GE(b.x, rect.x - kSlack);
        EXPECT_GE(b.y, rect.y - kSlack);
        EXPECT_LE(b.x + b.w, rect.x + rect.w + kSlack);
        EXPECT_LE(b.y + b.h, rect.y + rect.h + kSlack);
        // And it fills a fair part of its frame.
        const Rect frame = sprite->FrameIn(rect);
        EXPECT_GT(b.w, frame.w * 0.6f);
        EXPECT_GT(b.h, frame.h * 0.6f);
    }
}

TEST(SpriteLibraryTest, IconsKeepTheirAspectAndPanelsStretch) {
    const Rect wide{0, 0, 300, 100};
    EXPECT_EQ(SpriteLibrary::Find("coin")->FrameIn(wide), (Rect{100, 0, 100, 100}));
    EXPECT_EQ(SpriteLibrary::Find("panel")->FrameIn(wide), wide);
    const Rect digit = SpriteLibrary::Find("digit_7")->FrameIn(wide);
    EXPECT_FLOAT_EQ(digit.h, 100.0f);
    EXPECT_LT(digit.w, 100.0f);
}

TEST(SpriteLibraryTest, FlatDrawingPaintsTheSilhouetteInOneColour) {
    DrawList list;
    const Color rim{1.0f, 0.9f, 0.1f, 1.0f};
    SpriteLibrary::Find("heart")->DrawFlat(list, {0, 0, 64, 64}, rim);
    ASSERT_GT(list.Vertices().size(), 0u);
    for (const auto& v : list.Vertices()) {
        EXPECT_FLOAT_EQ(v.color.r, rim.r);
        EXPECT_FLOAT_EQ(v.color.g, rim.g);
        EXPECT_FLOAT_EQ(v.color.b, rim.b);
    }
}

TEST(SpriteLibraryTest, TintMultipliesAndUnknownNamesAreAbsent) {
    DrawList list;
    SpriteLibrary::Find("pause")->Draw(list, {0, 0, 64, 64}, Color(1, 0, 0, 1));
    for (const auto& v : list.Vertices()) EXPECT_FLOAT_EQ(v.color.g, 0.0f);
    EXPECT_EQ(SpriteLibrary::Find("no such sprite"), nullptr);
    EXPECT_FALSE(SpriteLibrary::Draw("no such sprite", list, {0, 0, 1, 1}, Color::White()));
}

TEST(SpriteLibraryTest, GameSpritesMayBeAddedAndReplaced) {
    int painted = 0;
    SpriteLibrary::Register(engine::Sprite("test_only_sprite", [&painted](const engine::SpritePen&) { ++painted; }));
    DrawList list;
    EXPECT_TRUE(SpriteLibrary::Draw("test_only_sprite", list, {0, 0, 10, 10}, Color::White()));
    EXPECT_EQ(painted, 1);
    const auto names = SpriteLibrary::Names();
    EXPECT_NE(std::find(names.begin(), names.end(), "test_only_sprite"), names.end());
}
