#include "app/replay/RunRecorder.h"

#include <utility>

#include "app/replay/FightFingerprint.h"
#include "app/replay/ReplayFile.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "game/core/LevelManager.h"
#include "game/services/RunResults.h"

namespace brawler {

RunRecorder::RunRecorder(std::uint64_t seed, std::string ads) : seed_(seed), ads_(std::move(ads)) {
    loads_ = engine::SceneManager::OnSceneUnloaded.Value().Subscribe([this](const std::string& next) { SceneWent(next); });
}

void RunRecorder::SceneWent(const std::string& next) {
    if (recorder_.Recording()) Finished(recorder_.Finish(outcome_->Now(), FightFingerprint::Now()));
    outcome_.reset();
    const bool first = !std::exchange(started_, true);
    if (!Replay::IsFightScene(next)) return;
    // A fight after the first starts from a seed of its own, which its replay keeps:
    // the generator's state after the menu and the fights before cannot be written
    // down alike by every standard library.
    if (!first) {
        seed_ = engine::Random::Generator()();
        engine::Random::Seed(seed_);
    }
    recorder_.Begin(seed_, next, LevelManager::ChoiceLevel(), ads_);
    outcome_.emplace();
}

void RunRecorder::RunEnds() {
    if (outcome_) beforeTeardown_ = outcome_->Now();
}

void RunRecorder::RunEnded() {
    loads_.Cancel();
    if (!recorder_.Recording() || !outcome_ || !beforeTeardown_) return;
    Finished(recorder_.Finish(outcome_->AfterTeardown(*beforeTeardown_)));
    outcome_.reset();
}

void RunRecorder::Finished(const Replay& replay) {
    // A scene gone before its first frame played no fight.
    if (replay.frameTimes.empty()) return;
    RunResults::AttachReplay(ReplayFile::ToJson(replay));
    last_ = replay;
}

} // namespace brawler
