// What a headless start spends before its first frame, piece by piece: the fighter's
// skeleton read and parsed from assets/Skeletons/Fighter.json (every scene shows the
// fighter; bench/start-to-first-frame.py times the whole start), its animations built
// when first played, and the length of a music clip read from its file (the headless
// audio backend learns every clip's length at start). Skipped without the assets.
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "engine/anim/SkeletonData.h"
#include "engine/audio/ClipFile.h"
#include "engine/core/Resources.h"

namespace {

void BM_LoadFighterSkeleton(benchmark::State& state) {
    if (!engine::Resources::Exists("Skeletons/Fighter")) {
        state.SkipWithError("no assets/Skeletons/Fighter.json");
        return;
    }
    for (auto _ : state) {
        engine::SkeletonData::ClearCache();
        benchmark::DoNotOptimize(engine::SkeletonData::Load("Skeletons/Fighter"));
    }
    engine::SkeletonData::ClearCache();
}
BENCHMARK(BM_LoadFighterSkeleton)->Unit(benchmark::kMillisecond);

// The same data through the JSON library's tree, the way text the straight reader
// leaves alone is read.
void BM_LoadFighterSkeletonThroughTheTree(benchmark::State& state) {
    if (!engine::Resources::Exists("Skeletons/Fighter")) {
        state.SkipWithError("no assets/Skeletons/Fighter.json");
        return;
    }
    const std::string text = engine::Resources::LoadText("Skeletons/Fighter");
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::SkeletonData::FromJson(engine::Resources::ParseJson(text, "Fighter.json"), "Fighter.json"));
}
BENCHMARK(BM_LoadFighterSkeletonThroughTheTree)->Unit(benchmark::kMillisecond);

// What the load leaves for later: each of the fighter's animations built from its
// text when first played, the hitch a fight meets then. per_animation is the mean.
void BM_FighterAnimationsFirstPlayed(benchmark::State& state) {
    if (!engine::Resources::Exists("Skeletons/Fighter")) {
        state.SkipWithError("no assets/Skeletons/Fighter.json");
        return;
    }
    const std::string text = engine::Resources::LoadText("Skeletons/Fighter");
    std::size_t built = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto data = engine::SkeletonData::FromText(text, "Fighter.json");
        const auto names = data->AnimationNames();
        state.ResumeTiming();
        for (const auto& name : names) benchmark::DoNotOptimize(data->FindAnimation(name));
        built += names.size();
    }
    state.counters["per_animation"] =
        benchmark::Counter(double(built), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FighterAnimationsFirstPlayed)->Unit(benchmark::kMillisecond);

void BM_MusicClipLength(benchmark::State& state) {
    const auto file = engine::ClipFile::Find("music_fight");
    if (!file) {
        state.SkipWithError("no assets/Audio/music_fight.ogg");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(engine::ClipFile::Length(*file));
}
BENCHMARK(BM_MusicClipLength)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
