#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/NullAudio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/services/AdOverlay.h"
#include "engine/services/AdsService.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/EventSystem.h"
#include "support/TestWorld.h"

namespace ads_test {

// A fresh world, a clean store, a recording audio backend and a fresh advertisement
// kit set to the test's outcome; frames run in the engine loop's order.
class AdsFixture : public ::testing::Test {
protected:
    static constexpr float kDt = testing_support::TestWorld::kDt;

    void SetUp() override {
        engine::SettingsStore::Install(std::make_unique<engine::MemoryStore>());
        engine::AudioBackend::Install(std::make_unique<engine::NullAudio>());
        test_ = std::make_unique<testing_support::TestWorld>();
        log_ = std::make_unique<engine::LogCapture>();
    }
    void TearDown() override {
        log_.reset();
        test_.reset();
    }

    engine::World& world() { return test_->world(); }
    engine::LogCapture& log() { return *log_; }
    void Frame() { test_->Step(); }
    void Seconds(float s) { test_->StepSeconds(s); }
    // Clicks the active widget of that name as a tap would; false when none is up.
    bool Click(const std::string& name) {
        engine::GameObject* target = engine::EventSystem::FindByName(name);
        if (!target) return false;
        const bool clicked = engine::EventSystem::Click(*target);
        Frame();
        return clicked;
    }
    int OpenOverlays() { return int(world().FindObjectsOfType<engine::AdOverlay>().size()); }

private:
    std::unique_ptr<testing_support::TestWorld> test_;
    std::unique_ptr<engine::LogCapture> log_;
};

} // namespace ads_test
