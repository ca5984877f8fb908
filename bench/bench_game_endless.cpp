// Endless-mode benchmarks. BM_EndlessHeadlessToWave40 plays a run from wave 1 to wave
// 40 with the built-in player (the chains of waves 15 and 30 included), without
// drawing, and reports how many times faster than real time it simulates (counter
// x_realtime; x_realtime_cpu on the processor time the run got).
// BM_EndlessCrowdWave40Rendered plays the crowd of wave 40 on the offscreen software
// renderer at 1280x720 and reports the median frame (update and draw) as median_ms.
#include <benchmark/benchmark.h>

#include "BenchGame.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <vector>

#include "app/FrameStepper.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/NullAudio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderServer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/services/AdsService.h"
#include "engine/store/MemoryStore.h"
#include "engine/tween/TweenManager.h"
#include "game/combat/EnemyManager.h"
#include "game/core/Dispatcher.h"
#include "game/core/GameInfo.h"
#include "game/core/RunTimeLoader.h"
#include "game/scenes/AutoPlayer.h"
#include "game/scenes/GameSetup.h"
#include "game/shop/WeaponManager.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

// A fresh game carrying on an endless run after storedWave, with the built-in player.
std::unique_ptr<engine::World> StartRun(int storedWave) {
    auto world = bench_support::FreshGame(4);
    brawler::GameInfo::EndlessWave().Value(storedWave);
    engine::SceneManager::LoadNow(*world, "Endless");
    brawler::RunTimeLoader::LoadManagers();
    brawler::AutoPlayer::SetMode("good");
    return world;
}

void Stop(std::unique_ptr<engine::World>& world) {
    world->Clear();
    world.reset();
    brawler::AutoPlayer::SetMode("off");
}

void BM_EndlessHeadlessToWave40(benchmark::State& state) {
    double simulated = 0, wall = 0, cpu = 0;
    int reached = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = StartRun(0);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const std::clock_t cpuStart = std::clock();
        int frames = 0;
        // A run that ends early (the result dialog) stops the clock too.
        while (brawler::GameInfo::EndlessWave().Value() < 40 && !brawler::GameSetup::ResultSettled() &&
               frames < 60 * 3600) {
            brawler::FrameStepper::Step(*world, kDt);
            ++frames;
        }
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cpu += double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        simulated += frames * double(kDt);
        reached = brawler::GameInfo::EndlessWave().Value();
        state.PauseTiming();
        Stop(world);
        state.ResumeTiming();
    }
    state.counters["x_realtime"] = simulated / wall;
    // The same on the processor time the run got, for a machine shared with others.
    state.counters["x_realtime_cpu"] = simulated / cpu;
    state.counters["game_seconds"] = simulated / double(state.iterations());
    state.counters["wave"] = reached;
}
BENCHMARK(BM_EndlessHeadlessToWave40)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_EndlessCrowdWave40Rendered(benchmark::State& state) {
    auto renderer = engine::SdlRenderer::CreateOffscreen();
    if (!renderer) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    engine::RenderServer::Install(std::move(renderer));
    auto world = StartRun(39);
    // Into the wave: its crowd is running in from both sides.
    for (int i = 0; i < 600 && brawler::GameInfo::EndlessWave().Value() < 40; ++i)
        brawler::FrameStepper::Step(*world, kDt);
    for (int i = 0; i < 60; ++i) brawler::FrameStepper::Step(*world, kDt);
    bench_support::ReportSteppedFrames(state, *world);
    state.counters["wave"] = brawler::GameInfo::EndlessWave().Value();
    Stop(world);
    engine::RenderServer::Install(nullptr);
}
// About the length of the wave's fight.
BENCHMARK(BM_EndlessCrowdWave40Rendered)->Unit(benchmark::kMillisecond)->Iterations(900)->Repetitions(3)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
