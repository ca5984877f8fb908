// The coin counter's step on a real settings file: one transaction moving one coin
// from owed into the balance (BM_CoinStepOnFile), beside a plain write of the
// balance as the counter did before it was transactional (BM_PlainBalanceWrite).
// A level-50 payout is about 650 steps; headless play runs them at 1000x real time.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/SqliteStore.h"
#include "game/core/GameInfo.h"
#include "game/core/Wallet.h"

namespace {

namespace fs = std::filesystem;

// A fresh settings file for one benchmark, removed when it ends.
class BenchStore {
public:
    BenchStore() {
        fs::create_directories(dir_);
        engine::SettingsStore::Install(engine::SqliteStore::Open((dir_ / "settings.db").string()));
    }
    ~BenchStore() {
        engine::SettingsStore::Install(nullptr);
        fs::remove_all(dir_);
    }

private:
    fs::path dir_ = fs::temp_directory_path() / ("brawler-bench-wallet-" + std::to_string(::getpid()));
};

void BM_CoinStepOnFile(benchmark::State& state) {
    const BenchStore store;
    for (auto _ : state) {
        state.PauseTiming();
        brawler::Wallet::Owe(1);
        state.ResumeTiming();
        benchmark::DoNotOptimize(brawler::Wallet::PayOwed(1));
    }
}
BENCHMARK(BM_CoinStepOnFile)->Unit(benchmark::kMicrosecond);

void BM_PlainBalanceWrite(benchmark::State& state) {
    const BenchStore store;
    for (auto _ : state) brawler::GameInfo::COIN().Store(brawler::GameInfo::COIN().Value() + 1);
}
BENCHMARK(BM_PlainBalanceWrite)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
