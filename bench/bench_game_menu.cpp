// The main menu standing idle in a real window (the video driver in use: a virtual
// display under xvfb-run, else SDL's dummy), with the game's managers as the program
// starts them, paced as the program paces it: at 60 frames a second, calmer once
// only the menu's ambient motion runs (FramePace), each frame stepped by the time
// since the last one. After three seconds to settle it runs for a fixed period of
// wall time and reports the cores the process used over that period, read from
// /proc/self/stat (cores), the frames a second it ran at (fps), the median frame's
// work (median_ms), the presents skipped for frames that changed nothing, and the
// share of the canvas drawn again a frame on average (drawn_share) with the frames
// drawn whole (whole_frames).
#include <benchmark/benchmark.h>

#include "BenchGame.h"

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/FrameLimiter.h"
#include "app/FramePace.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SdlRenderer.h"
#include "game/core/RunTimeLoader.h"

namespace {

using Clock = std::chrono::steady_clock;

// User and system time of this process so far, in seconds.
double ProcessCpuSeconds() {
    std::ifstream stat("/proc/self/stat");
    const std::string line((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The command name may hold spaces: fields are counted from after its ')'.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::vector<std::string> f((std::istream_iterator<std::string>(fields)), std::istream_iterator<std::string>());
    if (f.size() < 13) return 0.0;
    return (std::stod(f[11]) + std::stod(f[12])) / double(sysconf(_SC_CLK_TCK));
}

double SecondsSince(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

void BM_WindowedIdleMenu(benchmark::State& state) {
    auto window = engine::SdlRenderer::CreateWindowed("Tarnwick Brawler benchmark");
    if (!window) {
        state.SkipWithError("no window could be opened");
        return;
    }
    const engine::SdlRenderer* renderer = window.get();
    engine::RenderServer::Install(std::move(window));
    const double seconds = double(state.range(0));
    constexpr double kSettleSeconds = 3.0;
    constexpr double kDisplayHz = 60.0;
    std::vector<double> frameMs;
    double cores = 0.0;
    double fps = 0.0;
    int skipped = 0;
    double drawn = 0.0;
    int whole = 0;
    constexpr double kCanvasPixels = 1280.0 * 720.0;
    for (auto _ : state) {
        auto world = bench_support::FreshGame(7);
        engine::SceneManager::LoadNow(*world, "MainMenu");
        brawler::RunTimeLoader::LoadManagers();
        engine::DrawList list;
        // Nobody plays: nothing wakes the wait, which sleeps.
        brawler::FrameLimiter limiter = brawler::FrameLimiter::Real(kDisplayHz);
        brawler::FramePace pace(kDisplayHz);
        const auto origin = Clock::now();
        auto last = origin;
        const auto frame = [&] {
            const auto start = Clock::now();
            const float dt = last == origin ? 1.0f / 60.0f : float(std::chrono::duration<double>(start - last).count());
            last = start;
            const double ms = bench_support::StepAndDraw(*world, list, dt);
            limiter.EndFrame(pace.Next(SecondsSince(origin), false));
            return ms;
        };
        // The menu's entrance, then the pace's own settling.
        while (SecondsSince(origin) < kSettleSeconds) frame();
        const int skippedBefore = renderer->SkippedPresents();
        const double cpuBefore = ProcessCpuSeconds();
        const auto start = Clock::now();
        int frames = 0;
        while (SecondsSince(start) < seconds) {
            frameMs.push_back(frame());
            ++frames;
            drawn += double(renderer->LastDrawnPixels()) / kCanvasPixels;
            whole += renderer->LastDrawnPixels() >= (long long)kCanvasPixels ? 1 : 0;
        }
        const double wall = SecondsSince(start);
        cores += (ProcessCpuSeconds() - cpuBefore) / wall;
        fps += double(frames) / wall;
        skipped += renderer->SkippedPresents() - skippedBefore;
        world->Clear();
    }
    engine::RenderServer::Install(nullptr);
    std::sort(frameMs.begin(), frameMs.end());
    state.counters["cores"] = cores / double(state.iterations());
    state.counters["fps"] = fps / double(state.iterations());
    state.counters["median_ms"] = frameMs.empty() ? 0.0 : frameMs[frameMs.size() / 2];
    state.counters["skipped_presents"] = double(skipped);
    state.counters["frames"] = double(frameMs.size());
    state.counters["drawn_share"] = frameMs.empty() ? 0.0 : drawn / double(frameMs.size());
    state.counters["whole_frames"] = double(whole);
}
BENCHMARK(BM_WindowedIdleMenu)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
