#include "app/replay/ReplayPlayer.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/services/AdOverlay.h"
#include "engine/services/AdsService.h"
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
    engine::Time::SetClock(replay.clock, replay.unscaledClock);
    engine::Time::SetTimeScale(replay.timeScale);
    if (!replay.ads.empty()) GameSetup::SetAdsOutcome(replay.ads);
    // Up before the scene is built, as the button that loaded the scene put it up.
    if (!replay.advert.empty()) {
        const auto kind = replay.advert == "rewarded" ? engine::AdOverlay::Kind::Rewarded : engine::AdOverlay::Kind::Interstitial;
        engine::AdOverlay::Open(kind, engine::AdsService::Outcome(), nullptr).CarryOn(replay.advertElapsed);
    }
    LevelManager::UnlockUpTo(replay.level);
    LevelManager::ChoiceLevel(replay.level);
    if (replay.scene == SceneNames::kGamePlay) {
        GameInfo::IsNew().Value(false);
        Logic::IsEndLess = false;
    }
    // The saved values as the fight found them go over the start's own: a fight
    // reached from the menu opens on the map ("IsNew").
    engine::SettingsStore& store = engine::SettingsStore::Current();
    for (const Replay::StoredValue& v : replay.stored) {
        if (v.isInt) store.SetInt(v.key, v.intValue);
        else store.SetString(v.key, v.stringValue);
    }
    return replay.scene;
}

void ReplayPlayer::FeedFrame() {
    const auto& inputs = replay_.inputs;
    while (input_ < inputs.size() && inputs[input_].frame == frame_) engine::Input::Feed(inputs[input_++].event);
    ++frame_;
}

} // namespace brawler
