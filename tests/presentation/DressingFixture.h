#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/fx/ObjectPool.h"
#include "engine/render/Camera.h"
#include "game/presentation/BackgroundController.h"
#include "support/TestWorld.h"

namespace dressing_test {

// A fresh world with a main camera at the origin and the log recorded; the day the
// backdrop is chosen by is set by each test.
class DressingFixture : public ::testing::Test {
protected:
    void SetUp() override {
        test_ = std::make_unique<testing_support::TestWorld>();
        log_ = std::make_unique<engine::LogCapture>();
        camera_ = &world().Create("Main Camera");
        camera_->Add<engine::Camera>();
        world().FlushAwake();
    }
    void TearDown() override {
        log_.reset();
        test_.reset();
    }

    engine::World& world() { return test_->world(); }
    engine::LogCapture& log() { return *log_; }
    engine::GameObject& camera() { return *camera_; }
    void Step() { test_->Step(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Step();
    }

private:
    std::unique_ptr<testing_support::TestWorld> test_;
    std::unique_ptr<engine::LogCapture> log_;
    engine::GameObject* camera_ = nullptr; // owned by the world, which lives as long as the test
};

} // namespace dressing_test
