/*
 * Draws small lists with SdlRenderer and checks the pixels that come out, the measuring and
 * caching of text, and the mapping from window to canvas. The usual path is to build a DrawList,
 * Render it, save a screenshot as a temporary PNG, load that back as RGBA and probe points whose
 * colour follows from the shapes. Where single points would not be enough, two renderers draw the
 * same scene and their bytes are compared. Frames within a test share a renderer, so the order of
 * steps matters: a later frame relies on what the earlier ones left behind. The window tests need
 * a video driver and are skipped where no window opens.
 */
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/SdlDeleter.h"
#include "engine/render/SdlRenderer.h"

namespace {

using engine::Color;
using engine::DrawList;
using engine::Rect;
using engine::SdlRenderer;
using engine::SurfacePtr;
using engine::TextStyle;
using engine::Vec2;

// Inked, the alignment test and several expected colours repeat these three numbers as literals,
// so a change here has to be made there too.
const Color kClear = Color::Rgb8(20, 30, 60);

// Alpha is left out, so no check made through At looks at it.
struct Rgb {
    int r, g, b;
};

// The process id keeps test processes running side by side from writing over each other's shots.
// Within one process the same name gives the same path again, so a shot must be loaded before the
// next one of that name is saved.
std::string TempPng(const std::string& name) {
    const auto dir = std::filesystem::temp_directory_path() / "brawler-render-tests";
    std::filesystem::create_directories(dir);
    return (dir / (name + "-" + std::to_string(getpid()) + ".png")).string();
}

// The PNG as RGBA pixels, loaded back the way any viewer would.
SurfacePtr LoadPng(const std::string& path) {
    // Null when the file can't be read or converted, so callers check the result before they look
    // at pixels.
    SurfacePtr loaded(IMG_Load(path.c_str()));
    if (!loaded) return nullptr;
    // RGBA32 puts the bytes in the order r, g, b, a whatever the machine's byte order. At and the
    // byte comparisons rely on that.
    return SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

// Needs a surface of four bytes per pixel and a point inside it, as nothing is checked here. Rows
// are stepped by pitch, which counts bytes and not pixels.
Rgb At(const SDL_Surface& s, int x, int y) {
    const auto* p = static_cast<const std::uint8_t*>(s.pixels) + y * s.pitch + x * 4;
    return {p[0], p[1], p[2]};
}

// The tolerance holds for each channel by itself. A mismatch doesn't end the test, so one run
// reports each wrong point with its place.
void ExpectColor(const SDL_Surface& s, int x, int y, Rgb want, int tolerance = 2) {
    const Rgb got = At(s, x, y);
    EXPECT_NEAR(got.r, want.r, tolerance) << "at " << x << "," << y;
    EXPECT_NEAR(got.g, want.g, tolerance) << "at " << x << "," << y;
    EXPECT_NEAR(got.b, want.b, tolerance) << "at " << x << "," << y;
}

// The points probed in ScreenshotShowsTheShapesWhereTheyWereDrawn are worked out from these
// numbers, so the two must change together.
void DrawTestScene(DrawList& list) {
    list.FillRect({100, 100, 200, 100}, Color{1, 0, 0, 1});
    // With a radius of 50 around x 640, the probe at 680 is 40 away and green, and the one at 700
    // is 60 away and clear.
    list.Circle({640, 360}, 50, Color{0, 1, 0, 1});
    // 20 wide, so it covers y 590 to 610 and the probe at 615 stays clear. The round cap reaches
    // 10 past the end at x 1000, which takes in the probe at 1006.
    list.Line({800, 600}, {1000, 600}, 20, Color::White());
    // Layer 1 is added first but must end up on top of layer 0.
    list.SetSort(1, 0);
    list.FillRect({400, 100, 50, 50}, Color{0, 0, 1, 1});
    list.SetSort(0, 0);
    list.FillRect({400, 100, 50, 50}, Color{1, 1, 0, 1});
    // The clip cuts the 100 by 100 square to its first 50 pixels each way: (25, 25) is magenta,
    // (75, 75) stays clear.
    list.PushClip({0, 0, 50, 50});
    list.FillRect({0, 0, 100, 100}, Color{1, 0, 1, 1});
    list.PopClip();
    list.FillRect({300, 500, 100, 100}, Color{1, 1, 1, 0.5f});
}

// Offscreen rendering, with triangles filled directly and through SDL's geometry.
class OffscreenRender : public testing::TestWithParam<bool> {
protected:
    // A failed ASSERT here keeps the test body from running, so the bodies use renderer_ without
    // checking it.
    void SetUp() override {
        renderer_ = SdlRenderer::CreateOffscreen();
        ASSERT_TRUE(renderer_);
        renderer_->SetDirectTriangles(GetParam());
    }
    std::unique_ptr<SdlRenderer> renderer_;
};

TEST_P(OffscreenRender, ScreenshotShowsTheShapesWhereTheyWereDrawn) {
    DrawList list;
    DrawTestScene(list);
    renderer_->Render(list, kClear);
    const std::string path = TempPng(GetParam() ? "direct" : "sdl");
    ASSERT_TRUE(renderer_->SaveScreenshot(path));
    const SurfacePtr shot = LoadPng(path);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->w, 1280);
    EXPECT_EQ(shot->h, 720);
    const Rgb clear{20, 30, 60};
    ExpectColor(*shot, 5, 700, clear);
    ExpectColor(*shot, 200, 150, {255, 0, 0});
    ExpectColor(*shot, 640, 360, {0, 255, 0});
    ExpectColor(*shot, 680, 360, {0, 255, 0});
    ExpectColor(*shot, 700, 360, clear);
    ExpectColor(*shot, 900, 600, {255, 255, 255});
    ExpectColor(*shot, 1006, 600, {255, 255, 255}); // the round cap
    ExpectColor(*shot, 900, 615, clear);
    ExpectColor(*shot, 425, 125, {0, 0, 255});
    ExpectColor(*shot, 25, 25, {255, 0, 255});
    ExpectColor(*shot, 75, 75, clear);
    // Half-transparent white over the clear colour gives the mean of the two, (137, 142, 157). The
    // wider tolerance leaves room for rounding in the blend.
    ExpectColor(*shot, 350, 550, {(20 + 255) / 2, (30 + 255) / 2, (60 + 255) / 2}, 3);
    std::filesystem::remove(path);
}

// The second frame has no commands and another clear colour, so any red left at the centre would
// have to come from the first frame.
TEST_P(OffscreenRender, EachFrameStartsFromTheClearColour) {
    DrawList list;
    list.FillRect({0, 0, 1280, 720}, Color{1, 0, 0, 1});
    renderer_->Render(list, kClear);
    list.Clear();
    renderer_->Render(list, Color{0, 0, 0, 1});
    const std::string path = TempPng("cleared");
    ASSERT_TRUE(renderer_->SaveScreenshot(path));
    const SurfacePtr shot = LoadPng(path);
    ASSERT_TRUE(shot);
    ExpectColor(*shot, 640, 360, {0, 0, 0});
    std::filesystem::remove(path);
}

// Two background levels (the sky below layer -5, the street below layer 0) and a
// figure on top; each part is drawn only when `with` asks for it.
struct Frame {
    // The keys are announced even when the flags leave the commands out. A key stands for the look
    // of its level, and `street` counts only when withStreet is set.
    std::uint64_t skyKey, streetKey;
    Color street;
    bool withSky, withStreet;
};

// The layers place each part: the sky at -10 is below both bounds, the street at -3 only below 0,
// and the figure at 5 above both, so it belongs to no level and is drawn in each frame.
void BuildLevels(DrawList& list, const Frame& f) {
    list.Clear();
    list.AddBackgroundLevel(-5, f.skyKey);
    list.AddBackgroundLevel(0, f.streetKey);
    if (f.withSky) {
        list.SetSort(-10, 0);
        list.FillRect({0, 0, 1280, 720}, Color{1, 0, 0, 1});
    }
    if (f.withStreet) {
        list.SetSort(-3, 0);
        list.FillRect({0, 400, 1280, 320}, f.street);
    }
    list.SetSort(5, 0);
    list.FillRect({600, 300, 80, 200}, Color{0, 0, 1, 1});
}

TEST(SdlRendererBackground, KeptLevelsStandInForTheirCommandsUntilAKeyChanges) {
    auto renderer = SdlRenderer::CreateOffscreen();
    ASSERT_TRUE(renderer);
    DrawList list;
    const Color green{0, 1, 0, 1}, yellow{1, 1, 0, 1};
    BuildLevels(list, {1, 2, green, true, true});
    // Before the first frame nothing is kept. The lowest int says so, since no layer lies below it
    // and so no command may be left out.
    EXPECT_EQ(renderer->KeptBackgroundLayer(list), std::numeric_limits<int>::min());
    renderer->Render(list, kClear);
    struct Case {
        const char* what;
        Frame frame;
        int keptLayer;
        Rgb street;
    };
    // The cases run in order on one renderer, each relying on the levels the one before left. A
    // kept layer of 0 means commands below 0 may be left out, -5 only those below -5. The third
    // case keeps street key 3 but draws green, which shows that the street is drawn anew once the
    // sky under it changes. The last names yellow without drawing it, so the green seen must come
    // from the kept level.
    const Case cases[] = {
        {"both kept: only the figure is drawn", {1, 2, green, false, false}, 0, {0, 255, 0}},
        {"a new street key: the sky comes back, the street is drawn", {1, 3, yellow, false, true}, -5, {255, 255, 0}},
        {"a new sky key: nothing is kept, not even the street", {4, 3, green, true, true}, std::numeric_limits<int>::min(),
         {0, 255, 0}},
        {"the street kept again with the new sky", {4, 3, yellow, false, false}, 0, {0, 255, 0}},
    };
    for (const Case& c : cases) {
        BuildLevels(list, c.frame);
        // Asked before Render, because rendering the list makes its new keys the kept ones.
        EXPECT_EQ(renderer->KeptBackgroundLayer(list), c.keptLayer) << c.what;
        renderer->Render(list, kClear);
        const std::string path = TempPng("levels");
        ASSERT_TRUE(renderer->SaveScreenshot(path));
        const SurfacePtr shot = LoadPng(path);
        ASSERT_TRUE(shot);
        SCOPED_TRACE(c.what);
        // This point lies above the street and shows the sky, the next lies in the street beside
        // the figure, and the third in the figure where it overlaps the street.
        ExpectColor(*shot, 100, 100, {255, 0, 0});
        ExpectColor(*shot, 100, 600, c.street);
        ExpectColor(*shot, 640, 450, {0, 0, 255});
        std::filesystem::remove(path);
    }
}

// A frame as the PNG a screenshot writes, to compare two renderers exactly.
std::vector<std::uint8_t> FramePixels(SdlRenderer& renderer, const std::string& name) {
    // Returns an empty vector when saving or loading fails. Two failures would compare equal, so
    // callers first check that the wanted frame is not empty.
    const std::string path = TempPng(name);
    if (!renderer.SaveScreenshot(path)) return {};
    const SurfacePtr shot = LoadPng(path);
    // Removed before the null check, so that a shot that won't load leaves no file behind either.
    std::filesystem::remove(path);
    if (!shot) return {};
    const auto* p = static_cast<const std::uint8_t*>(shot->pixels);
    return {p, p + std::size_t(shot->pitch) * std::size_t(shot->h)};
}

// A sky level and a street level (green for street key 2, else yellow), from a fresh
// list; kept as background levels when `kept`, else drawn as ordinary commands.
void DrawSkyAndStreet(DrawList& list, bool kept, std::uint64_t streetKey) {
    list.Clear();
    if (kept) {
        // The sky's key is the same in each call, so only the street's key can make a level out of
        // date.
        list.AddBackgroundLevel(-5, 1);
        list.AddBackgroundLevel(0, streetKey);
    }
    // Both levels' commands are added even when the renderer already keeps them:
    // KeptBackgroundLayer is never asked here, unlike in a scene that leaves out what is kept.
    list.SetSort(-10, 0);
    list.GradientRect({0, 0, 1280, 720}, Color{1, 0, 0, 1}, Color{0.2f, 0.1f, 0.6f, 1});
    list.SetSort(-3, 0);
    list.FillRect({0, 400, 1280, 320}, streetKey == 2 ? Color{0, 1, 0, 1} : Color{1, 1, 0, 1});
}

// Only what the last frames drew over a kept level is copied back from it; the frames
// must come out exactly as if every level were drawn anew, wherever the foreground
// moved, was clipped or was text.
TEST(SdlRendererBackground, FramesOverKeptLevelsMatchFramesDrawnWhole) {
    auto kept = SdlRenderer::CreateOffscreen();
    auto whole = SdlRenderer::CreateOffscreen();
    ASSERT_TRUE(kept && whole);
    struct Step {
        const char* what;
        std::uint64_t streetKey;
        Vec2 figure;
        bool clipped;
    };
    // Each step moves the figure, so its old place has to show the background again. In the
    // clipped step only y 80 to 140 is open, so of the rectangle from y 100 to 300 just the top 40
    // rows appear.
    const Step steps[] = {
        {"first frame", 2, {100, 300}, false},      {"the figure moves right", 2, {700, 320}, false},
        {"and leaves the screen's edge", 2, {1250, 500}, false}, {"clipped to a band", 2, {400, 100}, true},
        {"the street redrawn", 3, {640, 360}, false}, {"back over the kept street", 3, {20, 650}, false},
        {"the figure half off the top", 3, {300, -60}, false},
    };
    DrawList list, reference;
    for (const Step& step : steps) {
        for (DrawList* l : {&list, &reference}) {
            DrawSkyAndStreet(*l, l == &list, step.streetKey);
            // The sort is still the street's (-3, 0), so this disc belongs to the street level.
            // Being half transparent, it would come out whiter if it were blended a second time
            // over the kept picture.
            l->Circle({900, 500}, 60, Color{1, 1, 1, 0.5f});
            l->SetSort(5, 0);
            if (step.clipped) l->PushClip({0, 80, 1280, 60});
            // Translucent, so a background wrongly restored beneath the figure shows through it as
            // well as around it.
            l->FillRect({step.figure.x, step.figure.y, 80, 200}, Color{0, 0, 1, 0.7f});
            l->Circle(step.figure, 37.5f, Color{1, 0.5f, 0, 1});
            l->Text("KO!", {step.figure.x - 60, step.figure.y - 80, 120, 60}, TextStyle{});
            if (step.clipped) l->PopClip();
        }
        kept->Render(list, kClear);
        whole->Render(reference, kClear);
        const auto got = FramePixels(*kept, "kept"), want = FramePixels(*whole, "whole");
        ASSERT_FALSE(want.empty());
        EXPECT_TRUE(got == want) << step.what;
    }
}

// Runs each OffscreenRender test twice, with true as the direct fill and false as SDL's geometry.
// The suffix tells the two apart in the test names.
INSTANTIATE_TEST_SUITE_P(Paths, OffscreenRender, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Direct" : "SdlGeometry"; });

class SdlRendererText : public testing::Test {
protected:
    // A skip in SetUp keeps the body from running, so a machine without the font reports these
    // tests as skipped and not as failed.
    void SetUp() override {
        renderer_ = SdlRenderer::CreateOffscreen();
        ASSERT_TRUE(renderer_);
        if (!renderer_->HasFont()) GTEST_SKIP() << "no DejaVu Sans on this machine";
    }
    std::unique_ptr<SdlRenderer> renderer_;
};

// Pixels inside box that differ from the clear colour, and those outside it.
std::pair<int, int> Inked(const SDL_Surface& s, const Rect& box) {
    int inside = 0, outside = 0;
    for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x) {
            const Rgb c = At(s, x, y);
            // An exact match, with no tolerance: the faintest smoothed edge of a letter counts as
            // ink. That makes the check for ink outside the box strict.
            if (c.r == 20 && c.g == 30 && c.b == 60) continue;
            (box.Contains({float(x), float(y)}) ? inside : outside)++;
        }
    return {inside, outside};
}

TEST_F(SdlRendererText, TextIsDrawnInsideItsBox) {
    DrawList list;
    TextStyle style;
    style.size = 64;
    style.outline = Color::Black();
    style.outlineWidth = 3;
    const Rect box{400, 200, 480, 120};
    list.Text("FIGHT!", box, style);
    renderer_->Render(list, kClear);
    const std::string path = TempPng("text");
    ASSERT_TRUE(renderer_->SaveScreenshot(path));
    const SurfacePtr shot = LoadPng(path);
    ASSERT_TRUE(shot);
    const auto [inside, outside] = Inked(*shot, box);
    // A floor that an empty drawing or a few stray pixels can't reach. Without it, text that was
    // never drawn would pass the check below.
    EXPECT_GT(inside, 1000);
    EXPECT_EQ(outside, 0);
    std::filesystem::remove(path);
}

TEST_F(SdlRendererText, AlignmentPlacesTextAtTheBoxSides) {
    const Rect box{100, 100, 1000, 100};
    // Finds the first and last inked column within the box's rows. With no ink it gives 9999 and
    // -1, which fails each of the three checks below.
    const auto inkedColumns = [&](engine::TextAlign align) {
        DrawList list;
        TextStyle style;
        style.size = 40;
        style.align = align;
        list.Text("ok", box, style);
        renderer_->Render(list, kClear);
        const std::string path = TempPng("align");
        // EXPECT and not ASSERT, because a fatal check returns without a value and this lambda
        // returns one.
        EXPECT_TRUE(renderer_->SaveScreenshot(path));
        const SurfacePtr shot = LoadPng(path);
        std::filesystem::remove(path);
        int first = 9999, last = -1;
        for (int y = 100; y < 200; ++y)
            for (int x = 0; x < 1280; ++x) {
                const Rgb c = At(*shot, x, y);
                if (c.r == 20 && c.g == 30 && c.b == 60) continue;
                first = std::min(first, x);
                last = std::max(last, x);
            }
        return std::pair{first, last};
    };
    const auto left = inkedColumns(engine::TextAlign::Left);
    const auto centre = inkedColumns(engine::TextAlign::Center);
    const auto right = inkedColumns(engine::TextAlign::Right);
    // The box runs from x 100 to 1100, so text must begin or end within 10 pixels of its side, or
    // have its middle near 600.
    EXPECT_LT(left.first, 110);
    EXPECT_GT(right.second, 1090);
    EXPECT_NEAR((centre.first + centre.second) / 2, 600, 10);
}

TEST_F(SdlRendererText, MeasureTextGrowsWithTheTextAndSize) {
    TextStyle style;
    style.size = 32;
    const Vec2 one = renderer_->MeasureText("W", style);
    const Vec2 four = renderer_->MeasureText("WWWW", style);
    // 3.5 and not 4, and 1.8 and not 2 further down, leave room for rounding and for spacing that
    // doesn't grow exactly with the text.
    EXPECT_GT(four.x, 3.5f * one.x);
    EXPECT_GE(one.y, 32.0f * 0.9f);
    EXPECT_LE(one.y, 32.0f * 1.5f);
    style.size = 64;
    EXPECT_GT(renderer_->MeasureText("W", style).x, 1.8f * one.x);
    EXPECT_EQ(renderer_->MeasureText("", style), Vec2(0, 0));
    // A line break starts a second line, so at size 64 the height must pass 115.2, which a single
    // line within the bounds above would not.
    const Vec2 twoLines = renderer_->MeasureText("W\nWW", style);
    EXPECT_GT(twoLines.y, 1.8f * 64.0f);
}

TEST_F(SdlRendererText, TextCacheStaysBounded) {
    DrawList list;
    for (int frame = 0; frame < 3; ++frame) {
        list.Clear();
        // The numbers run from 0 to 749 over the three frames, so no string comes twice and none
        // can be served by an earlier entry.
        for (int i = 0; i < 250; ++i) list.Text("coins " + std::to_string(frame * 250 + i), {0, 0, 200, 40}, {});
        renderer_->Render(list, kClear);
    }
    EXPECT_LE(renderer_->CachedTexts(), engine::TextCache::kDefaultCapacity);
    // The lower bound shows that the cache still holds much of what was drawn, and doesn't stay
    // small by throwing everything away.
    EXPECT_GT(renderer_->CachedTexts(), 200u);
}

// A label scaling in renders a few ladder textures, not one per frame; once its size
// holds still it is drawn exactly as a label that never moved.
TEST_F(SdlRendererText, ScalingTextRendersFewTexturesAndSettlesExactly) {
    const Rect box{200, 200, 880, 300};
    TextStyle style;
    style.outline = Color::Black();
    // Leaves its size and outline in the captured style. The fresh renderer's label further down
    // reads them, so the last call here must be at the size being compared.
    const auto frame = [&](float size) {
        DrawList list;
        style.size = size;
        // The outline grows in step with the letters, from 1.25 at size 20 to 6.875 at 110, so one
        // rendering scaled up keeps the right proportions.
        style.outlineWidth = size / 16.0f;
        list.Text("VICTORY!", box, style);
        renderer_->Render(list, kClear);
    };
    // Goes from 20 to 110, as 20 + 60 * 1.5 = 110. The two calls after the count repeat that last
    // size, so the label is then holding still.
    for (int step = 0; step <= 60; ++step) frame(20.0f + float(step) * 1.5f);
    // 61 sizes: the first drawn exactly and used up to a quarter larger, the rest from
    // the rungs 48 and 96, then the size it settles at (body and ring each).
    EXPECT_LE(renderer_->CachedTexts(), 2u * 4u);
    frame(110.0f);
    frame(110.0f);
    const std::string settled = TempPng("settled");
    ASSERT_TRUE(renderer_->SaveScreenshot(settled));

    // This renderer has never seen another size, so nothing scaled can be in its cache.
    auto fresh = SdlRenderer::CreateOffscreen();
    ASSERT_TRUE(fresh);
    DrawList list;
    list.Text("VICTORY!", box, style);
    fresh->Render(list, kClear);
    const std::string still = TempPng("still");
    ASSERT_TRUE(fresh->SaveScreenshot(still));
    const SurfacePtr a = LoadPng(settled), b = LoadPng(still);
    ASSERT_TRUE(a && b);
    // Byte for byte with no tolerance: a label still drawn from a larger or smaller texture would
    // differ at its edges.
    EXPECT_EQ(0, std::memcmp(a->pixels, b->pixels, std::size_t(a->pitch) * std::size_t(a->h)));
    std::filesystem::remove(settled);
    std::filesystem::remove(still);
}

TEST(SdlRendererScreenshot, UnwritablePathFailsWithAnError) {
    auto renderer = SdlRenderer::CreateOffscreen();
    ASSERT_TRUE(renderer);
    // An empty frame is drawn first, so that the path is what makes the save fail.
    renderer->Render(DrawList{}, kClear);
    engine::LogCapture log;
    EXPECT_FALSE(renderer->SaveScreenshot("/nonexistent-dir/for/shots/frame.png"));
    // Exactly one message, and it names the path, so a log tells which shot was lost.
    EXPECT_EQ(log.CountPrefix("Cannot save screenshot /nonexistent-dir/for/shots/frame.png"), 1);
}

// A real window on SDL's dummy video driver (no display needed).
class WindowedRender : public testing::Test {
protected:
    static void UseDummyVideoUnlessChosen() {
        // A hint only counts if set before SDL starts its video, which is why Open calls this
        // first. A driver named in the environment is left in charge.
        if (!std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    }
    std::unique_ptr<SdlRenderer> Open(int w, int h) {
        UseDummyVideoUnlessChosen();
        auto r = SdlRenderer::CreateWindowed("Tarnwick Brawler test", w, h);
        // Lets SDL take in the events that opening the window caused before a test measures or
        // clicks.
        if (r) SDL_PumpEvents();
        return r;
    }
    // Pushes a click at window pixel (x, y) and returns where SDL reports it.
    static Vec2 ClickThroughSdl(SDL_Window* window, int x, int y) {
        // Clears out whatever opening the window queued, so the click pushed below is the one that
        // is read back.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.windowID = SDL_GetWindowID(window);
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
        SDL_Event got{};
        while (SDL_PollEvent(&got))
            if (got.type == SDL_MOUSEBUTTONDOWN) return {float(got.button.x), float(got.button.y)};
        // Reached when no click came out of the queue. An x of -1 is far from the expected 100 and
        // 640, so the test fails.
        return {-1, -1};
    }
};

// `window` and `canvas` are the same point, first in window pixels, then where it should land on
// the 1280 by 720 canvas.
struct WindowCase {
    int w, h;
    Vec2 window;
    Vec2 canvas;
};

// At 1920x1080 the scale is 1.5, so (960, 270) becomes (640, 180). At 1280x1000 the scale is 1
// with bars of (1000 - 720) / 2 = 140 above and below, so window y 140 is canvas y 0. At 2000x720
// the bars are 360 wide at the sides, so x 1000 is 640.
TEST_F(WindowedRender, MouseEventsArriveInCanvasPixels) {
    // Wider, taller and exactly scaled windows: the canvas is letterboxed inside.
    for (const WindowCase c : {WindowCase{1920, 1080, {960, 270}, {640, 180}},
                               WindowCase{1280, 1000, {640, 140}, {640, 0}},
                               WindowCase{2000, 720, {1000, 360}, {640, 360}},
                               WindowCase{1280, 720, {100, 200}, {100, 200}}}) {
        auto renderer = Open(c.w, c.h);
        // Ends the whole test and not just this size.
        if (!renderer) GTEST_SKIP() << "no video driver: " << SDL_GetError();
        const Vec2 fromEvent = ClickThroughSdl(renderer->Window(), int(c.window.x), int(c.window.y));
        EXPECT_NEAR(fromEvent.x, c.canvas.x, 1.0f) << c.w << "x" << c.h;
        EXPECT_NEAR(fromEvent.y, c.canvas.y, 1.0f) << c.w << "x" << c.h;
        // Event positions are already canvas pixels; raw window ones convert to the same.
        EXPECT_EQ(renderer->WindowToCanvas(fromEvent), fromEvent);
        const Vec2 raw = renderer->RawWindowToCanvas(c.window);
        EXPECT_NEAR(raw.x, c.canvas.x, 1.0f);
        EXPECT_NEAR(raw.y, c.canvas.y, 1.0f);
    }
}

// This window has bars 140 high above and below the canvas. The red square at (5, 5) shows that
// the shot starts at the canvas's corner and not the window's.
TEST_F(WindowedRender, ScreenshotIsTheCanvasWithoutBars) {
    auto renderer = Open(1280, 1000);
    if (!renderer) GTEST_SKIP() << "no video driver: " << SDL_GetError();
    DrawList list;
    list.FillRect({0, 0, 100, 100}, Color{1, 0, 0, 1});
    renderer->Render(list, kClear);
    // To fullscreen and back with no Render in between: the shot must still hold the frame drawn
    // before.
    renderer->ToggleFullscreen();
    renderer->ToggleFullscreen();
    const std::string path = TempPng("window");
    ASSERT_TRUE(renderer->SaveScreenshot(path));
    const SurfacePtr shot = LoadPng(path);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->w, 1280);
    EXPECT_EQ(shot->h, 720);
    ExpectColor(*shot, 5, 5, {255, 0, 0});
    ExpectColor(*shot, 640, 710, {20, 30, 60});
    std::filesystem::remove(path);
}

// The window goes from 800x450 to other shapes, fullscreen and back: after each
// change (laid out as the app does on the size event) the canvas fills the largest
// centred 16:9 box, SDL's mouse mapping agrees with it, and the window shows the
// canvas's far corner at the box's far corner, bars outside.
TEST_F(WindowedRender, TheLetterboxFollowsEverySizeChange) {
    auto renderer = Open(800, 450);
    if (!renderer) GTEST_SKIP() << "no video driver: " << SDL_GetError();
    SDL_Window* window = renderer->Window();
    DrawList list;
    // Fills the canvas's last 100 pixels each way, so red at the far corner shows that the canvas
    // reaches it.
    list.FillRect({1180, 620, 100, 100}, Color{1, 0, 0, 1});
    const auto expectFits = [&](const std::string& step) {
        SDL_PumpEvents();
        // Called after the events are pumped and before Render, so that the frame is laid out for
        // the new size.
        renderer->WindowSizeChanged();
        renderer->Render(list, kClear);
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        const Rect box = renderer->Letterbox();
        // The tighter side decides: 1000x1000 gives 0.78125 and a box of 1000 by 562.5 with bars
        // above and below, 1600x600 gives 0.8333 and a box of about 1067 by 600 with bars at the
        // sides.
        const float scale = std::min(float(w) / 1280.0f, float(h) / 720.0f);
        EXPECT_NEAR(box.w, 1280.0f * scale, 1.0f) << step;
        EXPECT_NEAR(box.h, 720.0f * scale, 1.0f) << step;
        EXPECT_NEAR(box.x, (float(w) - box.w) * 0.5f, 1.0f) << step;
        EXPECT_NEAR(box.y, (float(h) - box.h) * 0.5f, 1.0f) << step;
        // One window pixel inside the corner. At 800x450 a window pixel spans 1.6 canvas pixels,
        // hence the tolerance of 3.
        const Vec2 farCorner = renderer->RawWindowToCanvas({box.x + box.w - 1.0f, box.y + box.h - 1.0f});
        EXPECT_NEAR(farCorner.x, 1280.0f, 3.0f) << step;
        EXPECT_NEAR(farCorner.y, 720.0f, 3.0f) << step;
        // What the window holds, where it can be read (a software window).
        SDL_Surface* shown = SDL_GetWindowSurface(window);
        // Where the surface can't be had or has another size, only the geometry above is checked
        // for this step.
        if (!shown || shown->w != w || shown->h != h) return;
        const SurfacePtr rgba(SDL_ConvertSurfaceFormat(shown, SDL_PIXELFORMAT_RGBA32, 0));
        ASSERT_TRUE(rgba);
        SCOPED_TRACE(step);
        // Probed four pixels inside the box with a wide tolerance, as scaling can blend colours
        // near an edge.
        ExpectColor(*rgba, int(box.x + box.w) - 4, int(box.y + box.h) - 4, {255, 0, 0}, 40);
        ExpectColor(*rgba, int(box.x) + 4, int(box.y) + 4, {20, 30, 60}, 40);
        // The probe lies three pixels outside the box, so it is made only where the bar is wide
        // enough to hold it.
        if (box.x >= 4.0f) ExpectColor(*rgba, int(box.x) - 3, int(box.y + box.h) - 4, {0, 0, 0}, 4);
        if (box.y >= 4.0f) ExpectColor(*rgba, int(box.x + box.w) - 4, int(box.y) - 3, {0, 0, 0}, 4);
    };
    expectFits("800x450");
    for (const auto& [w, h] : std::vector<std::pair<int, int>>{{1000, 1000}, {1600, 600}, {1280, 720}, {800, 450}}) {
        SDL_SetWindowSize(window, w, h);
        expectFits(std::to_string(w) + "x" + std::to_string(h));
    }
    renderer->ToggleFullscreen();
    expectFits("fullscreen");
    renderer->ToggleFullscreen();
    expectFits("back from fullscreen");
}

// A window at the canvas's own size gets only the changed spans of each frame, and no
// present at all for a frame that changed nothing; what it shows is still every
// frame exactly as drawn whole.
TEST_F(WindowedRender, OnlyChangedSpansAreShownAndUnchangedFramesNotAtAll) {
    auto renderer = Open(1280, 720);
    if (!renderer) GTEST_SKIP() << "no video driver: " << SDL_GetError();
    if (!renderer->DrawsCanvas()) GTEST_SKIP() << "the window draws on a GPU";
    auto whole = SdlRenderer::CreateOffscreen();
    ASSERT_TRUE(whole);
    // `exposed` reports the window as uncovered before the frame, and `skipped` says whether that
    // frame should present nothing.
    struct Step {
        const char* what;
        std::uint64_t streetKey;
        bool figure;
        Vec2 at;
        bool exposed;
        bool skipped;
    };
    // The order matters, since each step is judged against the frame before it: a repeat is
    // skipped, while taking the figure away counts as a change though nothing new is drawn.
    const Step steps[] = {
        {"first frame", 2, true, {100, 300}, false, false},
        {"the figure moves", 2, true, {700, 320}, false, false},
        {"the figure stands: nothing differs, nothing shown", 2, true, {700, 320}, false, true},
        {"the figure goes: its old place is shown", 2, false, {}, false, false},
        {"nothing changed", 2, false, {}, false, true},
        {"still nothing", 2, false, {}, false, true},
        {"uncovered: shown whole though unchanged", 2, false, {}, true, false},
        {"the street redrawn", 3, false, {}, false, false},
        {"and left as it is", 3, false, {}, false, true},
        {"the figure half off the bottom", 3, true, {1250, 700}, false, false},
    };
    DrawList list, reference;
    for (const Step& step : steps) {
        for (DrawList* l : {&list, &reference}) {
            DrawSkyAndStreet(*l, l == &list, step.streetKey);
            l->SetSort(5, 0);
            if (step.figure) l->Circle(step.at, 37.5f, Color{1, 0.5f, 0, 0.8f});
        }
        if (step.exposed) renderer->WindowExposed();
        // The counter runs on over the frames, so each step looks at how much it grew.
        const int skippedBefore = renderer->SkippedPresents();
        renderer->Render(list, kClear);
        whole->Render(reference, kClear);
        SCOPED_TRACE(step.what);
        EXPECT_EQ(renderer->SkippedPresents() - skippedBefore, step.skipped ? 1 : 0);
        // Only changed spans reach this surface, so a span that was overlooked would still show
        // pixels of an older frame.
        SDL_Surface* shown = SDL_GetWindowSurface(renderer->Window());
        ASSERT_TRUE(shown);
        const SurfacePtr rgba(SDL_ConvertSurfaceFormat(shown, SDL_PIXELFORMAT_RGBA32, 0));
        ASSERT_TRUE(rgba);
        const auto want = FramePixels(*whole, "whole-window");
        // Equal sizes keep the loop below within both buffers. An empty result from a failed
        // screenshot stops here too.
        ASSERT_EQ(want.size(), std::size_t(rgba->pitch) * std::size_t(rgba->h));
        const auto* got = static_cast<const std::uint8_t*>(rgba->pixels);
        // The window has no alpha to compare: colours only.
        int differing = 0;
        for (std::size_t i = 0; i < want.size(); i += 4)
            differing += std::memcmp(got + i, want.data() + i, 3) != 0 ? 1 : 0;
        EXPECT_EQ(differing, 0);
    }
}

} // namespace
