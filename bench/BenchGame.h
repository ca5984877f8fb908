#pragma once
#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/FrameStepper.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/NullAudio.h"
#include "engine/core/Log.h"
#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/loop/FrameLoop.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderServer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/services/AdsService.h"
#include "engine/store/MemoryStore.h"
#include "game/scenes/GameSetup.h"

namespace bench_support {

// A fresh start of the program for one run of a whole-game benchmark: a new process
// (keeping the benchmark's renderer) with a quiet log, an empty store, silent audio,
// every scene registered and nobody playing. The caller loads the first scene.
inline std::unique_ptr<engine::World> FreshGame(unsigned seed) {
    std::unique_ptr<engine::Renderer> renderer = engine::RenderServer::Take();
    engine::Process::Restart();
    if (renderer) engine::RenderServer::Install(std::move(renderer));
    engine::Log::SetStderr(false);
    engine::Resources::SetRoot(BRAWLER_SOURCE_ASSETS);
    engine::Random::Seed(seed);
    engine::SettingsStore::Install(std::make_unique<engine::MemoryStore>());
    engine::AudioBackend::Install(std::make_unique<engine::NullAudio>());
    engine::AdsService::SetOutcome(engine::AdsOutcome::Finish);
    auto world = engine::FrameLoop::CreateWorld();
    brawler::GameSetup::RegisterAll();
    return world;
}

// One frame as the program runs it with --render: stepped (by dt seconds), built and
// drawn by the installed renderer. Its wall time in milliseconds.
inline double StepAndDraw(engine::World& world, engine::DrawList& list, float dt = 1.0f / 60.0f) {
    const auto start = std::chrono::steady_clock::now();
    brawler::FrameStepper::Step(world, dt);
    list.Clear();
    engine::Color clear;
    engine::SceneRenderer::Build(list, clear);
    engine::RenderServer::Current().Render(list, clear);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// A frame stepped and drawn per iteration. The time per iteration is the mean frame;
// the goals are on the median one, and slow redraws show in the tail (p95_ms).
inline void ReportSteppedFrames(benchmark::State& state, engine::World& world) {
    engine::DrawList list;
    std::vector<double> frameMs;
    for (auto _ : state) frameMs.push_back(StepAndDraw(world, list));
    std::sort(frameMs.begin(), frameMs.end());
    state.counters["median_ms"] = frameMs[frameMs.size() / 2];
    state.counters["p95_ms"] = frameMs[frameMs.size() * 95 / 100];
}

} // namespace bench_support
