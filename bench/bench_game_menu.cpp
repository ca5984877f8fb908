// The main menu standing idle in a real window (the video driver in use: a virtual
// display under xvfb-run, else SDL's dummy), paced at 60 frames a second as the
// program runs it, for a fixed period of wall time. It reports the cores the
// process used over that period, read from /proc/self/stat (cores), and the median
// frame's work (median_ms), the presents skipped for frames that changed nothing, and
// the share of the canvas drawn again a frame on average (drawn_share) with the frames
// drawn whole (whole_frames).
#include <benchmark/benchmark.h>

#include "BenchGame.h"

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/render/SdlRenderer.h"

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

void BM_WindowedIdleMenu(benchmark::State& state) {
    auto window = engine::SdlRenderer::CreateWindowed("Tarnwick Brawler benchmark");
    if (!window) {
        state.SkipWithError("no window could be opened");
        return;
    }
    const engine::SdlRenderer* renderer = window.get();
    engine::RenderServer::Install(std::move(window));
    const auto seconds = std::chrono::seconds(state.range(0));
    const auto frame = std::chrono::microseconds(16667);
    std::vector<double> frameMs;
    double cores = 0.0;
    int skipped = 0;
    double drawn = 0.0;
    int whole = 0;
    constexpr double kCanvasPixels = 1280.0 * 720.0;
    for (auto _ : state) {
        auto world = bench_support::FreshGame(7);
        engine::SceneManager::LoadNow(*world, "MainMenu");
        engine::DrawList list;
        // A second to settle (the menu's entrance), then the period measured.
        for (int i = 0; i < 60; ++i) bench_support::StepAndDraw(*world, list);
        const int skippedBefore = renderer->SkippedPresents();
        const double cpuBefore = ProcessCpuSeconds();
        const auto start = Clock::now();
        auto next = start;
        while (Clock::now() - start < seconds) {
            frameMs.push_back(bench_support::StepAndDraw(*world, list));
            drawn += double(renderer->LastDrawnPixels()) / kCanvasPixels;
            whole += renderer->LastDrawnPixels() >= (long long)kCanvasPixels ? 1 : 0;
            next += frame;
            std::this_thread::sleep_until(next);
        }
        const double wall = std::chrono::duration<double>(Clock::now() - start).count();
        cores += (ProcessCpuSeconds() - cpuBefore) / wall;
        skipped += renderer->SkippedPresents() - skippedBefore;
        world->Clear();
    }
    engine::RenderServer::Install(nullptr);
    std::sort(frameMs.begin(), frameMs.end());
    state.counters["cores"] = cores / double(state.iterations());
    state.counters["median_ms"] = frameMs.empty() ? 0.0 : frameMs[frameMs.size() / 2];
    state.counters["skipped_presents"] = double(skipped);
    state.counters["frames"] = double(frameMs.size());
    state.counters["drawn_share"] = frameMs.empty() ? 0.0 : drawn / double(frameMs.size());
    state.counters["whole_frames"] = double(whole);
}
BENCHMARK(BM_WindowedIdleMenu)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
