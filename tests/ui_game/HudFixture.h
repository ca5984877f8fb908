#pragma once
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/NullAudio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/services/AdsService.h"
#include "engine/services/InAppService.h"
#include "engine/services/SocialServices.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/SettingsStore.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/core/Dispatcher.h"
#include "game/core/GameInfo.h"
#include "game/core/Wallet.h"
#include "game/core/LevelManager.h"
#include "game/core/Logic.h"
#include "game/scenes/GamePlayParts.h"
#include "game/ui/LoseDialog.h"
#include "game/ui/WinDialog.h"
#include "support/TestWorld.h"

namespace hud_test {

// A fresh process (its store in memory, its audio a recorder) and a fresh world
// stepped at 1/60 s through the program's frame loop. Scenes the interface leads to
// can be stood in for by stubs that count their loads.
class HudFixture : public ::testing::Test {
protected:
    static constexpr float kDt = testing_support::TestWorld::kDt;

    void SetUp() override {
        Loads().clear();
        test_ = std::make_unique<testing_support::TestWorld>();
        log_ = std::make_unique<engine::LogCapture>();
    }

    void TearDown() override {
        log_.reset();
        test_.reset();
    }

    engine::World& world() { return test_->world(); }
    engine::LogCapture& log() { return *log_; }

    engine::GameObject& MakeCanvas() {
        engine::GameObject& canvas = world().Create("Canvas");
        canvas.Add<engine::Canvas>();
        return canvas;
    }

    void Frame() { test_->Step(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    void Seconds(float s) { Frames(int(s / kDt + 0.5f)); }

    // Clicks the active widget of that name the way a tap does; false when none is up.
    bool Click(const std::string& name) {
        engine::GameObject* target = engine::EventSystem::FindByName(name);
        if (!target) return false;
        const bool clicked = engine::EventSystem::Click(*target);
        Frame();
        return clicked;
    }
    bool Shown(const std::string& name) const { return engine::EventSystem::FindByName(name) != nullptr; }

    // A scene that builds nothing but counts how often it was loaded.
    static void StubScene(const std::string& name) {
        engine::SceneManager::Register(name, [name](engine::World&) { ++Loads()[name]; });
    }
    static int Loads(const std::string& name) {
        const auto it = Loads().find(name);
        return it == Loads().end() ? 0 : it->second;
    }

    static brawler::Wallet::Coins Coins() { return brawler::Wallet::Balance(); }
    static void SetCoins(int v) { brawler::Wallet::Reset(v); }
    // A payout as a fight decides it: owed in the store before a dialog or the
    // counter is handed it.
    static int Owed(int coins) {
        brawler::Wallet::Owe(coins);
        return coins;
    }

private:
    std::unique_ptr<testing_support::TestWorld> test_;
    std::unique_ptr<engine::LogCapture> log_;

    static std::map<std::string, int>& Loads() {
        static std::map<std::string, int> loads;
        return loads;
    }
};

} // namespace hud_test
