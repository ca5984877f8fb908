/*
 * Renders the Gallery scene offscreen at two moments, saves both pictures as PNG files and reads
 * them back to judge them by their pixels. One check counts colours in a band to show that
 * something detailed was drawn, the other compares the two pictures byte by byte to show movement.
 * The renderer must be installed before the scene is loaded and drawn, and it is taken out again
 * at the end because RenderServer holds it globally.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <set>

#include "engine/render/DrawList.h"
#include "engine/render/RenderServer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "scenes/SceneRunner.h"

namespace {

// Distinct colours in a horizontal band of the image (y0..y1), sampled every 4 px.
std::size_t ColoursInBand(SDL_Surface& image, int y0, int y1) {
    std::set<Uint32> colours;
    SDL_LockSurface(&image);
    // The band 300 to 560 gives 65 sampled rows. Nothing clamps y0 and y1, so the caller keeps
    // them within the image height.
    for (int y = y0; y < y1; y += 4)
        for (int x = 0; x < image.w; x += 4) {
            // Rows are pitch bytes apart, which can be more than width times pixel size because of
            // padding.
            const auto* row = static_cast<const Uint8*>(image.pixels) + y * image.pitch;
            Uint32 pixel = 0;
            // Copies just the pixel's own bytes into a zeroed value, so 3-byte and 4-byte formats
            // both work and no unaligned read occurs.
            std::memcpy(&pixel, row + x * image.format->BytesPerPixel, image.format->BytesPerPixel);
            colours.insert(pixel);
        }
    SDL_UnlockSurface(&image);
    return colours.size();
}

TEST(GalleryScreenshotTest, ShowsAnimatedFiguresThatChangeOverTime) {
    testing_support::SceneRunner run;
    auto renderer = engine::SdlRenderer::CreateOffscreen();
    ASSERT_TRUE(renderer);
    engine::RenderServer::Install(std::move(renderer));
    run.Load("Gallery");
    // The process id keeps test processes running side by side out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("brawler-gallery-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::vector<std::string> shots;
    for (const float at : {3.0f, 6.5f}) {
        // Steps only the remaining time: up to 3.0 s for the first shot, then about 3.5 s more for
        // the second.
        run.StepSeconds(at - float(engine::Time::UnscaledNow()));
        engine::DrawList list;
        engine::Color clear;
        engine::SceneRenderer::Build(list, clear);
        engine::RenderServer::Current().Render(list, clear);
        shots.push_back((dir / ("g" + std::to_string(shots.size()) + ".png")).string());
        ASSERT_TRUE(engine::RenderServer::Current().SaveScreenshot(shots.back()));
    }
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> a(IMG_Load(shots[0].c_str()), SDL_FreeSurface);
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> b(IMG_Load(shots[1].c_str()), SDL_FreeSurface);
    ASSERT_TRUE(a && b);
    // The figures stand in the middle band of the screen: many colours, not a flat fill.
    EXPECT_GT(ColoursInBand(*a, 300, 560), 40u);
    // Poses move on between the two shots.
    SDL_LockSurface(a.get());
    SDL_LockSurface(b.get());
    const std::size_t bytes = std::size_t(a->pitch) * std::size_t(a->h);
    EXPECT_NE(std::memcmp(a->pixels, b->pixels, bytes), 0);
    SDL_UnlockSurface(b.get());
    SDL_UnlockSurface(a.get());
    engine::RenderServer::Install(nullptr);
    std::filesystem::remove_all(dir);
}

} // namespace
