#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/render/SdlDeleter.h"
#include "engine/render/SdlRenderer.h"

namespace {

using engine::Color;
using engine::DrawList;
using engine::Rect;
using engine::SdlRenderer;
using engine::TextStyle;
using engine::Vec2;

// One thing drawn in a randomised frame.
struct Item {
    enum Kind { Gradient, Disc, Band, Label, Panel, Stroke };
    Kind kind = Disc;
    int layer = 0; // below -5: the sky level; below 0: the street level; else the foreground
    Vec2 a, b, c;
    Color c0, c1, c2;
    float size = 20.0f;
    bool clipped = false;
    Rect clip;
    std::string text;
};

class Scene {
public:
    explicit Scene(unsigned seed) : random_(seed) {
        for (int i = 0; i < 70; ++i) items_.push_back(Make());
    }

    // Changes a few items: moved, recoloured, resized, added or taken away.
    void Change() {
        const int changes = 1 + int(random_() % 4);
        for (int n = 0; n < changes; ++n) {
            const std::size_t i = random_() % items_.size();
            switch (random_() % 6) {
            case 0: items_[i].a = items_[i].a + Vec2{Coord(-30, 30), Coord(-20, 20)}; break;
            case 1: items_[i].c0 = Tint(); break;
            case 2: items_[i].size *= Coord(0.8f, 1.3f); break;
            case 3: items_.insert(items_.begin() + std::ptrdiff_t(i), Make()); break;
            case 4:
                if (items_.size() > 10) items_.erase(items_.begin() + std::ptrdiff_t(i));
                break;
            default: items_[i].b = items_[i].b + Vec2{Coord(-4, 4), Coord(-4, 4)}; break;
            }
        }
    }

    // The frame into list, with two background levels keyed by their contents, less
    // what the renderer keeps of them.
    void Draw(DrawList& list, const SdlRenderer& renderer) const {
        list.Clear();
        list.AddBackgroundLevel(-5, Key(-5));
        list.AddBackgroundLevel(0, Key(0));
        const int kept = renderer.KeptBackgroundLayer(list);
        for (const Item& item : items_) {
            if (item.layer < kept) continue;
            list.SetSort(item.layer, 0);
            if (item.clipped) list.PushClip(item.clip);
            DrawItem(list, item);
            if (item.clipped) list.PopClip();
        }
    }

private:
    float Coord(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random_); }
    Vec2 Point() { return {Coord(-40, 1320), Coord(-40, 760)}; }
    Color Tint() {
        // Opaque, translucent or clear, for every path of the fills.
        const float alpha = std::array<float, 4>{1.0f, 0.5f, 0.25f, 0.0f}[random_() % 4];
        return Color{Coord(0, 1), Coord(0, 1), Coord(0, 1), random_() % 3 == 0 ? alpha : 1.0f};
    }

    Item Make() {
        Item item;
        item.kind = Item::Kind(random_() % 6);
        item.layer = std::array<int, 3>{-8, -2, 3}[random_() % 3];
        item.a = Point();
        item.b = item.a + Vec2{Coord(-200, 200), Coord(-150, 150)};
        item.c = item.a + Vec2{Coord(-200, 200), Coord(-150, 150)};
        item.c0 = Tint();
        item.c1 = Tint();
        item.c2 = Tint();
        item.size = Coord(8, 90);
        item.clipped = random_() % 4 == 0;
        item.clip = {Coord(0, 1000), Coord(0, 600), Coord(20, 500), Coord(20, 300)};
        item.text = std::array<const char*, 4>{"KO!", "Level 45", "x3 COMBO", "Tap to fight\nor flee"}[random_() % 4];
        return item;
    }

    static void DrawItem(DrawList& list, const Item& item) {
        switch (item.kind) {
        case Item::Gradient: {
            const DrawList::Vertex v[3] = {{item.a, item.c0}, {item.b, item.c1}, {item.c, item.c2}};
            const std::uint32_t idx[3] = {0, 1, 2};
            list.Triangles(v, idx);
            break;
        }
        case Item::Disc: list.Circle(item.a, item.size, item.c0); break;
        case Item::Band: list.GradientRect({item.a.x, item.a.y, item.size * 8, item.size * 2}, item.c0, item.c1); break;
        case Item::Label: {
            TextStyle style;
            style.size = item.size;
            style.color = item.c0;
            style.outline = item.c1;
            style.outlineWidth = item.size / 12.0f;
            list.Text(item.text, {item.a.x, item.a.y, 300, item.size * 2}, style);
            break;
        }
        case Item::Panel:
            list.RoundedRect({item.a.x, item.a.y, item.size * 3, item.size * 2}, item.size / 3, item.c0);
            break;
        case Item::Stroke: list.Line(item.a, item.b, item.size / 6, item.c0); break;
        }
    }

    std::uint64_t Key(int belowLayer) const {
        std::uint64_t key = 1469598103934665603ull;
        const auto mix = [&](float v) {
            std::uint32_t bits = 0;
            std::memcpy(&bits, &v, 4);
            key = (key ^ bits) * 1099511628211ull;
        };
        for (const Item& item : items_) {
            if (item.layer >= belowLayer || (belowLayer == 0 && item.layer < -5)) continue;
            for (const float v : {item.a.x, item.a.y, item.b.x, item.b.y, item.c.x, item.c.y, item.size, item.c0.r,
                                  item.c0.a, item.c1.r, item.c1.a, item.c2.r, item.c2.a, float(item.kind)})
                mix(v);
            mix(float(item.text.size()));
        }
        return key | 1u;
    }

    std::mt19937 random_;
    std::vector<Item> items_;
};

std::vector<std::uint8_t> Pixels(SdlRenderer& renderer) {
    engine::SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32));
    if (!shot || !renderer.ReadFrame(*shot)) return {};
    const auto* p = static_cast<const std::uint8_t*>(shot->pixels);
    return {p, p + std::size_t(shot->pitch) * std::size_t(shot->h)};
}

// Frames drawn only where they differ from the last come out byte for byte as frames
// drawn whole: gradients, translucent and clipped shapes, text that changes size (drawn
// scaled from a larger rendering), and background levels that change, with the same
// levels kept by both.
TEST(SdlRendererDamage, FramesDrawnWhereTheyDifferMatchFramesDrawnWhole) {
    const Color clear = Color::Rgb8(20, 30, 60);
    int damaged = 0;
    for (const unsigned seed : {1u, 2u, 3u, 4u}) {
        auto partly = SdlRenderer::CreateOffscreen();
        auto whole = SdlRenderer::CreateOffscreen();
        ASSERT_TRUE(partly && whole);
        whole->SetDrawDamage(false);
        Scene scene(seed);
        DrawList list, reference;
        for (int frame = 0; frame < 40; ++frame) {
            if (frame > 0) scene.Change();
            scene.Draw(list, *partly);
            scene.Draw(reference, *whole);
            partly->Render(list, clear);
            whole->Render(reference, clear);
            if (partly->LastDrawnPixels() < 1280 * 720) ++damaged;
            const auto got = Pixels(*partly), want = Pixels(*whole);
            ASSERT_FALSE(want.empty());
            ASSERT_TRUE(got == want) << "seed " << seed << ", frame " << frame;
        }
    }
    // Many frames were drawn in part, or the test proves nothing.
    EXPECT_GT(damaged, 30);
}

// A backdrop of three levels that follow a camera at different speeds, as a fight's
// do: a sky of stacked wall-to-wall bands, buildings (opaque and translucent), and a
// street whose wall-to-wall road is made of tiles meeting wherever the camera puts them,
// under a translucent mist. Each level's key is the whole pixel it is scrolled to.
class ScrollingStreet {
public:
    explicit ScrollingStreet(unsigned seed) : random_(seed) {}

    // The camera moves in runs of frames and stands still in others; the leaves always fall.
    void Step(int frame) {
        if (frame % 9 == 0) moving_ = random_() % 3 != 0;
        if (moving_) camera_ += std::uniform_real_distribution<float>(-15.0f, 15.0f)(random_);
        for (Vec2& leaf : leaves_) leaf = leaf + Vec2{Coord(-6, 6), Coord(0, 9)};
        if (leaves_.size() < 40) leaves_.push_back({Coord(0, 1280), Coord(-20, 700)});
        figure_ = figure_ + Vec2{Coord(-10, 10), 0.0f};
    }

    // With levels, the list leaves out what the renderer keeps; without, everything is drawn.
    void Draw(DrawList& list, const SdlRenderer* renderer) const {
        list.Clear();
        const float sky = Scrolled(0.1f), buildings = Scrolled(0.4f), street = Scrolled(1.0f);
        if (renderer) {
            list.AddBackgroundLevel(-80, std::uint64_t(std::int64_t(sky)) * 2 + 1);
            list.AddBackgroundLevel(-70, std::uint64_t(std::int64_t(buildings)) * 2 + 1);
            list.AddBackgroundLevel(-5, std::uint64_t(std::int64_t(street)) * 2 + 1);
        }
        const int kept = renderer ? renderer->KeptBackgroundLayer(list) : std::numeric_limits<int>::min();
        if (kept <= -100) {
            list.SetSort(-100, 0);
            list.GradientRect({-30, -30, 1340, 260}, Color{0.2f, 0.1f, 0.5f, 1}, Color{0.8f, 0.4f, 0.5f, 1});
            list.FillRect({-30, 230, 1340, 530}, Color{0.8f, 0.4f, 0.5f, 1});
            for (int i = 0; i < 6; ++i) list.Circle({Wrap(i * 260.0f - sky), 80.0f + float(i % 3) * 30}, 40, Color{1, 1, 1, 0.6f});
        }
        if (kept <= -80) {
            list.SetSort(-80, 0);
            for (int i = 0; i < 7; ++i) {
                const float x = Wrap(i * 210.0f - buildings) - 100;
                list.FillRect({x, 150.0f + float(i % 4) * 40, 150, 400}, Color{0.3f, 0.25f, 0.4f, i % 3 ? 1.0f : 0.7f});
            }
        }
        if (kept <= -70) {
            list.SetSort(-70, 0);
            // Two tiles of road, each its own command, meeting where the camera puts them;
            // its top edge moves with it too, so the rows it paints over change.
            const float seam = Wrap(640.0f - street);
            const float top = 430.0f + 40.0f * float(int(std::fabs(street) / 7.0f) % 3);
            list.GradientRect({seam - 1300, top, 1300, 740 - top}, Color{0.35f, 0.35f, 0.4f, 1}, Color{0.2f, 0.2f, 0.25f, 1});
            list.SetSort(-70, 1);
            list.GradientRect({seam, top, 1300, 740 - top}, Color{0.35f, 0.35f, 0.4f, 1}, Color{0.2f, 0.2f, 0.25f, 1});
            list.SetSort(-70, 2);
            for (int i = 0; i < 5; ++i) list.FillRect({Wrap(i * 300.0f - street), 600, 90, 12}, Color{1, 0.9f, 0.4f, 1});
            list.SetSort(-10, 0);
            list.FillRect({-10, 380, 1300, 200}, Color{1, 1, 1, 0.07f});
        }
        list.SetSort(0, 0);
        list.RoundedRect({figure_.x, figure_.y, 60, 180}, 20, Color{0.9f, 0.9f, 1, 1});
        list.SetSort(5, 0);
        for (const Vec2& leaf : leaves_) list.Circle(leaf, 5, Color{0.9f, 0.5f, 0.1f, 0.9f});
        list.SetSort(10, 0);
        list.RoundedRect({20, 20, 250, 60}, 12, Color{0.1f, 0.1f, 0.2f, 0.8f});
        TextStyle style;
        style.size = 30;
        list.Text("LEVEL 45", {500, 20, 280, 60}, style);
    }

private:
    float Coord(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random_); }
    float Scrolled(float travel) const { return std::floor(camera_ * travel); }
    static float Wrap(float x) { return x - 1400.0f * std::floor(x / 1400.0f); }

    std::mt19937 random_;
    bool moving_ = true;
    float camera_ = 0.0f;
    std::vector<Vec2> leaves_;
    Vec2 figure_{600, 380};
};

// Frames over scrolling levels, kept lazily and redrawn where wall-to-wall boxes do not
// paint over them, come out byte for byte as frames drawn whole without kept levels.
TEST(SdlRendererDamage, ScrollingLevelsMatchFramesDrawnWithoutKeptLevels) {
    const Color clear = Color::Rgb8(20, 30, 60);
    for (const unsigned seed : {1u, 2u, 3u}) {
        auto kept = SdlRenderer::CreateOffscreen();
        auto whole = SdlRenderer::CreateOffscreen();
        ASSERT_TRUE(kept && whole);
        whole->SetDrawDamage(false);
        ScrollingStreet street(seed);
        DrawList list, reference;
        for (int frame = 0; frame < 60; ++frame) {
            street.Step(frame);
            street.Draw(list, kept.get());
            street.Draw(reference, nullptr);
            kept->Render(list, clear);
            whole->Render(reference, clear);
            const auto got = Pixels(*kept), want = Pixels(*whole);
            ASSERT_FALSE(want.empty());
            ASSERT_TRUE(got == want) << "seed " << seed << ", frame " << frame;
        }
    }
}

// A frame like the last draws nothing again; a small change draws about its own box.
TEST(SdlRendererDamage, OnlyTheChangedPlaceIsDrawnAgain) {
    auto renderer = SdlRenderer::CreateOffscreen();
    ASSERT_TRUE(renderer);
    const auto frame = [&](Vec2 leaf) {
        // Each its own command, as every drawable of a scene is.
        DrawList list;
        list.GradientRect({0, 0, 1280, 720}, Color{0.2f, 0.3f, 0.6f, 1}, Color{0.1f, 0.1f, 0.2f, 1});
        list.SetSort(0, 1);
        list.RoundedRect({40, 600, 300, 80}, 12, Color{1, 0.8f, 0.2f, 1});
        list.SetSort(0, 2);
        list.RoundedRect({940, 600, 300, 80}, 12, Color{1, 0.8f, 0.2f, 1});
        list.SetSort(0, 3);
        list.Circle(leaf, 6, Color{0.9f, 0.5f, 0.1f, 0.8f});
        renderer->Render(list, Color::Black());
        return renderer->LastDrawnPixels();
    };
    EXPECT_EQ(frame({100, 100}), 1280 * 720);
    EXPECT_EQ(frame({100, 100}), 0);
    // Old and new place, in 16-pixel tiles.
    EXPECT_LE(frame({103, 104}), 32 * 32);
}

} // namespace
