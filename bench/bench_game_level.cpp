// Whole-game benchmarks. BM_CrowdLevelHeadless plays a full crowd level with the
// built-in player, without drawing, and reports how many times faster than real time
// it simulates (counter x_realtime). BM_ThirtyEnemiesRendered draws the fight with 30
// enemies on screen at 1280x720 on the offscreen software renderer, and reports the
// median frame (update and draw) as median_ms. BM_WholeLevelFrames plays a whole
// level drawn offscreen, the dialogs after it included, and reports the distribution
// of its frames (median_ms, p99_ms, max_ms). BM_WindowedLevel does the same in a real
// window (the video driver in use: a virtual display under xvfb-run, else SDL's dummy)
// and reports the CPU a frame costs as the share of a core at 60 Hz (cores_at_60hz).
#include <benchmark/benchmark.h>

#include "BenchGame.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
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
#include "game/combat/EnemyBase.h"
#include "game/combat/EnemyManager.h"
#include "game/combat/GameManager.h"
#include "game/core/Dispatcher.h"
#include "game/core/GameInfo.h"
#include "game/core/LevelManager.h"
#include "game/core/Logic.h"
#include "game/core/RunTimeLoader.h"
#include "game/scenes/AutoPlayer.h"
#include "game/scenes/GameSetup.h"
#include "game/shop/SkillManager.h"
#include "game/shop/SkinManager.h"
#include "game/shop/WeaponManager.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

// A fresh game on level `level`, started at once.
std::unique_ptr<engine::World> StartLevel(int level) {
    // Nobody plays unless a benchmark says so (the crowd level sets the built-in player).
    auto world = bench_support::FreshGame(7);
    brawler::LevelManager::UnlockUpTo(level);
    brawler::LevelManager::ChoiceLevel(level);
    brawler::GameInfo::IsNew().Value(false);
    brawler::Logic::IsEndLess = false;
    engine::SceneManager::LoadNow(*world, "GamePlay");
    brawler::RunTimeLoader::LoadManagers();
    return world;
}

void BM_CrowdLevelHeadless(benchmark::State& state) {
    double simulated = 0, wall = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = StartLevel(int(state.range(0)));
        brawler::AutoPlayer::SetMode("good");
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        int frames = 0;
        while (!brawler::GameSetup::ResultSettled() && frames < 60 * 600) {
            brawler::FrameStepper::Step(*world, kDt);
            ++frames;
        }
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        simulated += frames * double(kDt);
        state.PauseTiming();
        world->Clear();
        world.reset();
        state.ResumeTiming();
    }
    state.counters["x_realtime"] = simulated / wall;
    state.counters["game_seconds"] = simulated / double(state.iterations());
}
BENCHMARK(BM_CrowdLevelHeadless)->Arg(5)->Arg(25)->Arg(45)->Unit(benchmark::kMillisecond)->Iterations(3);

// The level-45 fight on the offscreen renderer, with thirty figures standing on both
// sides within the screen (out of their own reach), running on the spot. Null when
// there is no renderer.
std::unique_ptr<engine::World> StartThirtyEnemies() {
    auto renderer = engine::SdlRenderer::CreateOffscreen();
    if (!renderer) return nullptr;
    engine::RenderServer::Install(std::move(renderer));
    auto world = StartLevel(45);
    for (int i = 0; i < 600 && !(brawler::GameManager::Instance && brawler::GameManager::Instance->IsGameStarted); ++i)
        brawler::FrameStepper::Step(*world, kDt);
    auto& enemies = *brawler::EnemyManager::Instance;
    // The level's first wave is still running in from far off: it is put away, so it
    // neither joins the thirty nor beats the idle fighter (a lost level would put the
    // result dialog over the fight).
    for (const auto* side : {&enemies.leftEnemies, &enemies.rightEnemies})
        for (const auto& e : *side)
            if (e) e->gameObject().SetActive(false);
    for (int i = 0; i < 30; ++i) {
        const int side = i % 2 == 0 ? -1 : 1;
        const char kind = char('0' + i % 3);
        if (brawler::EnemyBase* e = enemies.CreateEnemy(kind, side, 4.0f + float(i / 2) * 0.95f)) e->moveSpeed(0.0f);
    }
    return world;
}

void StopRendered(std::unique_ptr<engine::World>& world) {
    world->Clear();
    world.reset();
    engine::RenderServer::Install(nullptr);
}

void BM_ThirtyEnemiesRendered(benchmark::State& state) {
    auto world = StartThirtyEnemies();
    if (!world) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    // The street's slow redraws (a frame in five) show in the tail.
    bench_support::ReportSteppedFrames(state, *world);
    StopRendered(world);
}
BENCHMARK(BM_ThirtyEnemiesRendered)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Drawing alone: one frame of that fight drawn again and again (its street kept),
// without updating the game or building the frame.
void BM_ThirtyEnemiesDrawOnly(benchmark::State& state) {
    auto world = StartThirtyEnemies();
    if (!world) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    for (int i = 0; i < 30; ++i) brawler::FrameStepper::Step(*world, kDt);
    engine::DrawList list;
    engine::Color clear;
    // Drawn once so the renderer keeps the street; built again without it, as a frame
    // between two redraws of the street is.
    engine::SceneRenderer::Build(list, clear);
    engine::RenderServer::Current().Render(list, clear);
    list.Clear();
    engine::SceneRenderer::Build(list, clear);
    for (auto _ : state) engine::RenderServer::Current().Render(list, clear);
    StopRendered(world);
}
BENCHMARK(BM_ThirtyEnemiesDrawOnly)->Unit(benchmark::kMillisecond);

// The frame times of a whole level, from its start to three seconds after its result
// (the result dialog opening and standing) with the built-in player, drawn by the
// renderer installed.
std::vector<double> PlayWholeLevel(int level) {
    auto world = StartLevel(level);
    brawler::AutoPlayer::SetMode("good");
    engine::DrawList list;
    std::vector<double> frameMs;
    int after = -1;
    for (int frame = 0; frame < 60 * 600 && after != 0; ++frame) {
        frameMs.push_back(bench_support::StepAndDraw(*world, list));
        if (after < 0 && brawler::GameSetup::ResultSettled()) after = 180;
        if (after > 0) --after;
    }
    world->Clear();
    world.reset();
    return frameMs;
}

void ReportFrames(benchmark::State& state, std::vector<double> frameMs) {
    if (frameMs.empty()) return;
    std::sort(frameMs.begin(), frameMs.end());
    state.counters["median_ms"] = frameMs[frameMs.size() / 2];
    state.counters["p99_ms"] = frameMs[frameMs.size() * 99 / 100];
    state.counters["max_ms"] = frameMs.back();
    state.counters["frames"] = double(frameMs.size());
}

double CpuSeconds() {
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
    return seconds(use.ru_utime) + seconds(use.ru_stime);
}

void BM_WholeLevelFrames(benchmark::State& state) {
    auto renderer = engine::SdlRenderer::CreateOffscreen();
    if (!renderer) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    engine::RenderServer::Install(std::move(renderer));
    std::vector<double> frameMs;
    for (auto _ : state) {
        const std::vector<double> level = PlayWholeLevel(int(state.range(0)));
        frameMs.insert(frameMs.end(), level.begin(), level.end());
    }
    engine::RenderServer::Install(nullptr);
    ReportFrames(state, std::move(frameMs));
}
BENCHMARK(BM_WholeLevelFrames)->Arg(1)->Arg(10)->Arg(45)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_WindowedLevel(benchmark::State& state) {
    auto renderer = engine::SdlRenderer::CreateWindowed("Tarnwick Brawler benchmark");
    if (!renderer) {
        state.SkipWithError("no window could be opened");
        return;
    }
    const bool canvas = renderer->DrawsCanvas();
    engine::RenderServer::Install(std::move(renderer));
    std::vector<double> frameMs;
    double cpu = 0;
    for (auto _ : state) {
        const double before = CpuSeconds();
        const std::vector<double> level = PlayWholeLevel(int(state.range(0)));
        cpu += CpuSeconds() - before;
        frameMs.insert(frameMs.end(), level.begin(), level.end());
    }
    engine::RenderServer::Install(nullptr);
    state.counters["canvas"] = canvas ? 1 : 0;
    state.counters["cores_at_60hz"] = frameMs.empty() ? 0.0 : cpu / double(frameMs.size()) * 60.0;
    ReportFrames(state, std::move(frameMs));
}
BENCHMARK(BM_WindowedLevel)->Arg(45)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
