#pragma once
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "support/FreshProcess.h"
#include "support/FreshServices.h"
#include "engine/anim/SkeletonGraphic.h"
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
#include "game/combat/EnemyBase.h"
#include "game/combat/EnemyManager.h"
#include "game/combat/GameManager.h"
#include "game/combat/Player.h"
#include "game/core/Dispatcher.h"
#include "game/core/GameInfo.h"
#include "game/core/LevelManager.h"
#include "game/core/Logic.h"
#include "game/scenes/EnemyTemplates.h"
#include "game/scenes/GamePlayCombat.h"
#include "game/scenes/GamePlayParts.h"
#include "game/scenes/ManagerTemplates.h"
#include "game/shop/SkillManager.h"
#include "game/shop/SkinManager.h"
#include "game/shop/WeaponManager.h"
#include "support/TestWorld.h"

namespace combat_test {

// A fresh "GamePlay"-like world for the crowd fight: a clean store and a recording
// audio backend in the test's fresh process.
// Build() puts the combat pieces together as the scene does (plus the sound service
// and a frozen ready banner); the fighter can be put straight onto the street.
class CombatFixture : public ::testing::Test {
protected:
    static constexpr float kDt = testing_support::TestWorld::kDt;
    static constexpr float kStreetY = -5.15f;

    void SetUp() override {
        audio_ = &testing_support::InstallFreshServices();
        test_ = std::make_unique<testing_support::TestWorld>();
        brawler::RegisterEnemyTemplates();
        brawler::RegisterManagerTemplates();
    }

    void TearDown() override { test_.reset(); }

    // The next case of a table from nothing: a fresh process, store and world.
    void StartAfresh() {
        parts = {};
        TearDown();
        testing_support::FreshProcess();
        SetUp();
    }

    engine::World& world() { return test_->world(); }
    testing_support::TestWorld& test() { return *test_; }
    engine::NullAudio& audio() { return *audio_; }

    // The combat scene pieces. With a level flow the level map is "shown" (IsNew
    // true) unless startLevel, which plays the drop and the banner as the scene does.
    void Build(bool withGameManager = true, bool startLevel = false, int level = 1) {
        brawler::LevelManager::UnlockUpTo(level);
        brawler::LevelManager::ChoiceLevel(level);
        brawler::GameInfo::IsNew().Value(!startLevel);
        engine::Templates::Instantiate("Managers/SoundManager");
        brawler::BuildCombat(world(), parts);
        engine::GameObject& banner = world().Create("ReadyBanner");
        auto& graphic = banner.Add<engine::SkeletonGraphic>("Skeletons/ReadyBanner");
        graphic.freeze = true;
        graphic.state.SetAnimation("ready", false);
        parts.readyBanner = banner;
        parts.gameManager->skeGraphicReady = graphic;
        if (!withGameManager) world().Destroy(parts.gameManager->gameObject());
        world().FlushAwake();
        if (!startLevel) PutFighterOnStreet();
    }

    void PutFighterOnStreet(float x = 0.0f) { fighter().transform().SetPosition({x, kStreetY}); }

    brawler::Player& player() { return *parts.player; }
    engine::GameObject& fighter() { return *parts.fighter; }
    brawler::EnemyManager& enemies() { return *parts.enemyManager; }
    brawler::GameManager& game() { return *parts.gameManager; }

    // An enemy of a kind ('0', '1', '2') at a distance from the fighter's body bone.
    brawler::EnemyBase& Spawn(char kind, int side, float distance, float speed = 0.0f) {
        const float bodyOffset = player().Position().x - fighter().transform().position().x;
        brawler::EnemyBase* enemy = enemies().CreateEnemy(kind, side, distance + float(side) * bodyOffset);
        EXPECT_NE(enemy, nullptr);
        enemy->Setup(&player(), &enemies(), speed);
        return *enemy;
    }

    static void Tap(int side) { engine::Input::FeedTap({side < 0 ? 200.0f : 1080.0f, 360.0f}); }
    void Step(float dt = kDt) { test_->Step(dt); }
    void Frames(int n, float dt = kDt) { test_->Frames(n, dt); }
    void Seconds(float s) { test_->StepSeconds(s); }
    template <class F>
    bool StepUntil(F done, float maxSeconds) { return test_->StepUntil(done, maxSeconds); }

    brawler::GamePlayParts parts;

private:
    std::unique_ptr<testing_support::TestWorld> test_;
    engine::NullAudio* audio_ = nullptr;
};

} // namespace combat_test
