#pragma once
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "support/FreshProcess.h"
#include "support/FreshServices.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/NullAudio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/SettingsStore.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "game/boss/BWave.h"
#include "game/boss/BossController.h"
#include "game/boss/BossPlayer.h"
#include "game/boss/BossSceneController.h"
#include "game/boss/PerfectController.h"
#include "game/boss/WaveButton.h"
#include "game/boss/WaveUI.h"
#include "engine/core/AssetError.h"
#include "game/core/Dispatcher.h"
#include "game/core/LevelManager.h"
#include "game/presentation/StageNumber.h"
#include "game/scenes/GamePlayBoss.h"
#include "game/scenes/GamePlayParts.h"
#include "game/scenes/ManagerTemplates.h"
#include "game/shop/SkillManager.h"
#include "game/shop/SkinManager.h"
#include "game/shop/WeaponManager.h"
#include "support/TestWorld.h"

namespace boss_test {

// A fresh world for the duel: a clean store, a recording audio backend, the sound
// service, and the duel put together as the
// "GamePlay" scene does (BuildBoss) around a bare fighter and a canvas.
class BossFixture : public ::testing::Test {
protected:
    static constexpr float kDt = testing_support::TestWorld::kDt;

    void SetUp() override {
        audio_ = &testing_support::InstallFreshServices();
        test_ = std::make_unique<testing_support::TestWorld>();
        brawler::RegisterManagerTemplates();
        brawler::RegisterBossTemplates();
        engine::Templates::Instantiate("Managers/SoundManager");
    }

    void TearDown() override { test_.reset(); }

    // The duel pieces of the scene, for a level (ChoiceLevel).
    void BuildDuel(int level = 10) {
        brawler::LevelManager::UnlockUpTo(level);
        brawler::LevelManager::ChoiceLevel(level);
        engine::GameObject& canvas = world().Create("Canvas");
        canvas.Add<engine::Canvas>();
        engine::GameObject& fighter = world().Create("Fighter");
        fighter.transform().localPosition = {0.0f, -5.15f};
        fighter.Add<engine::SkeletonAnimation>("Skeletons/Fighter");
        parts.canvas = canvas;
        parts.fighter = fighter;
        brawler::BuildBoss(world(), parts);
        world().FlushAwake();
    }

    // A fresh process and an empty world again, with the sound service, for the next
    // case of a table.
    void Rebuild() {
        parts = {};
        TearDown();
        testing_support::FreshProcess();
        SetUp();
    }

    // What the level flow does when the ready banner has finished in a boss level.
    void StartDuel() {
        parts.bossPlayer->SetEnabled(true);
        parts.bossSceneController->StartBossGame();
    }

    brawler::BossSceneController& duel() { return *parts.bossSceneController; }
    brawler::BossPlayer& fighter() { return *parts.bossPlayer; }
    brawler::WaveUI& bar() { return *parts.waveUI; }
    brawler::BossController& boss(int i) { return *duel().bosses[std::size_t(i)]; }

    engine::World& world() { return test_->world(); }
    engine::NullAudio& audio() { return *audio_; }
    void Step(float dt = kDt) { test_->Step(dt); }
    void Frames(int n, float dt = kDt) { test_->Frames(n, dt); }
    void Seconds(float s) { test_->StepSeconds(s); }
    template <class F>
    bool StepUntil(F done, float maxSeconds) { return test_->StepUntil(done, maxSeconds); }
    // A tap on a screen half, as a player makes it.
    static void Tap(int side) { engine::Input::FeedTap({side < 0 ? 300.0f : 980.0f, 400.0f}); }

    brawler::GamePlayParts parts;

private:
    std::unique_ptr<testing_support::TestWorld> test_;
    engine::NullAudio* audio_ = nullptr;
};

// Counts the raises of the bar's two static events while alive.
class BarEvents {
public:
    BarEvents() {
        brawler::WaveUI::OnInputComplete.Add(this, [this] { ++completed; });
        brawler::WaveUI::OnInputFail.Add(this, [this] { ++failed; });
    }
    ~BarEvents() {
        brawler::WaveUI::OnInputComplete.RemoveAll(this);
        brawler::WaveUI::OnInputFail.RemoveAll(this);
    }
    BarEvents(const BarEvents&) = delete;
    BarEvents& operator=(const BarEvents&) = delete;
    int completed = 0;
    int failed = 0;
};

} // namespace boss_test
