// How fast a replay verifies, as the game service verifies what players send: the
// whole fight played back headless in a fresh process, fingerprints checked.
// BM_VerifyLevel plays back a won crowd level, BM_VerifyDuel a won boss duel and
// BM_VerifyEndless 200 s of an endless run past its boss wave. Each reports the
// milliseconds one verification takes (ms_per_replay) and how many times faster than
// the fight's own time it goes (x_realtime). The replays are recorded first by the
// program itself, with --record.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/replay/ReplayFile.h"
#include "app/replay/ReplayVerifier.h"
#include "engine/core/Log.h"
#include "engine/core/Process.h"
#include "engine/core/Resources.h"

namespace {

brawler::Replay Recorded(std::vector<std::string> start, const std::string& name) {
    engine::Process::Restart();
    engine::Log::SetStderr(false);
    const std::string folder = (std::filesystem::temp_directory_path() / ("brawler_bench_replay_" + name)).string();
    std::filesystem::create_directories(folder);
    std::vector<std::string> args = {"brawler", "--headless", "--store", folder + "/store.db", "--data", BRAWLER_SOURCE_ASSETS,
                                     "--autoplay", "--record", folder + "/fight.json"};
    args.insert(args.end(), start.begin(), start.end());
    std::filesystem::remove(folder + "/store.db");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (brawler::RunApplication(int(args.size()), argv.data()) != 0) std::abort();
    std::string error;
    auto replay = brawler::ReplayFile::Load(folder + "/fight.json", error);
    if (!replay) std::abort();
    return *replay;
}

void Verify(benchmark::State& state, const brawler::Replay& replay) {
    engine::Log::SetStderr(false);
    engine::Resources::SetRoot(BRAWLER_SOURCE_ASSETS);
    double milliseconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const auto verdict = brawler::ReplayVerifier::Verify(replay);
        milliseconds += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (!verdict.accepted) state.SkipWithError(verdict.reason.c_str());
    }
    const double gameSeconds = std::accumulate(replay.frameTimes.begin(), replay.frameTimes.end(), 0.0);
    const double perReplay = milliseconds / double(state.iterations());
    state.counters["ms_per_replay"] = perReplay;
    state.counters["x_realtime"] = gameSeconds * 1000.0 / perReplay;
}

void BM_VerifyLevel(benchmark::State& state) {
    Verify(state, Recorded({"--seed", "7", "--level", "1", "--until-result"}, "level"));
}
BENCHMARK(BM_VerifyLevel)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_VerifyDuel(benchmark::State& state) {
    Verify(state, Recorded({"--seed", "3", "--level", "10", "--until-result"}, "duel"));
}
BENCHMARK(BM_VerifyDuel)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_VerifyEndless(benchmark::State& state) {
    Verify(state, Recorded({"--seed", "3", "--scene", "Endless", "--seconds", "200"}, "endless"));
}
BENCHMARK(BM_VerifyEndless)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
