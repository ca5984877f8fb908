#include "app/replay/ReplayPlayer.h"

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/store/SettingsStore.h"
#include "game/core/GameInfo.h"
#include "game/core/LevelManager.h"
#include "game/core/Logic.h"
#include "game/core/SceneNames.h"
#include "game/scenes/GameSetup.h"

namespace brawler {

std::string ReplayPlayer::Start(const Replay& replay) {
    engine::Random::Seed(replay.seed);
    engine::SettingsStore& store = engine::SettingsStore::Current();
    for (const Replay::StoredValue& v : replay.stored) {
        if (v.isInt) store.SetInt(v.key, v.intValue);
        else store.SetString(v.key, v.stringValue);
    }
    if (!replay.ads.empty()) GameSetup::SetAdsOutcome(replay.ads);
    LevelManager::UnlockUpTo(replay.level);
    LevelManager::ChoiceLevel(replay.level);
    if (replay.scene == SceneNames::kGamePlay) {
        GameInfo::IsNew().Value(false);
        Logic::IsEndLess = false;
    }
    return replay.scene;
}

void ReplayPlayer::FeedFrame() {
    const auto& inputs = replay_.inputs;
    while (input_ < inputs.size() && inputs[input_].frame == frame_) engine::Input::Feed(inputs[input_++].event);
    ++frame_;
}

} // namespace brawler
