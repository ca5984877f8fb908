#pragma once
#include <functional>
#include <memory>
#include <string>

#include "support/FreshServices.h"
#include "app/FrameStepper.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/NullAudio.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/loop/FrameLoop.h"
#include "engine/services/AdsService.h"
#include "engine/store/MemoryStore.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"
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

namespace testing_support {

// The real game in a test (whose process is fresh): every scene and template
// registered, a fresh store and recording audio, and frames stepped the way the
// executable steps them.
class SceneRunner {
public:
    static constexpr float kDt = 1.0f / 60.0f;

    SceneRunner() {
        engine::Random::Seed(7);
        audio_ = &testing_support::InstallFreshServices();
        engine::AdsService::SetOutcome(engine::AdsOutcome::Finish);
        world_ = engine::FrameLoop::CreateWorld();
        brawler::GameSetup::RegisterAll();
    }
    ~SceneRunner() {
        world_->Clear();
        world_.reset();
    }

    // Opens a level at once, as the win dialog's next button does.
    void StartLevel(int level) {
        brawler::LevelManager::UnlockUpTo(level);
        brawler::LevelManager::ChoiceLevel(level);
        brawler::GameInfo::IsNew().Value(false);
        brawler::Logic::IsEndLess = false;
        Load("GamePlay");
    }
    void Load(const std::string& scene) {
        engine::SceneManager::LoadNow(*world_, scene);
        brawler::RunTimeLoader::LoadManagers();
    }

    // One frame; `input` feeds this frame's taps before the interface sees them.
    void Step(const std::function<void()>& input = {}) { brawler::FrameStepper::Step(*world_, kDt, input); }
    // Steps until pred holds or the seconds run out; true when it held.
    bool StepUntil(const std::function<bool()>& pred, float seconds) {
        for (int i = 0; i < int(seconds / kDt); ++i) {
            if (pred()) return true;
            Step();
        }
        return pred();
    }
    void StepSeconds(float seconds) {
        for (int i = 0; i < int(seconds / kDt + 0.5f); ++i) Step();
    }

    engine::World& world() { return *world_; }
    engine::NullAudio& audio() { return *audio_; }

private:
    std::unique_ptr<engine::World> world_;
    engine::NullAudio* audio_ = nullptr;
};

} // namespace testing_support
