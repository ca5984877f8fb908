#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/TimeServer.h"
#include "engine/services/NotificationClient.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetPath.h"
#include "game/core/Wallet.h"
#include "game/menu/DayChecker.h"
#include "game/menu/TimeManager.h"
#include "scenes/SceneRunner.h"

namespace rewards_test {

// A time service whose clock the test sets: the answer is whatever `now` holds.
class FakeTimeService {
public:
    FakeTimeService() : server_([this] { return Now(); }) {}
    bool Start() { return server_.Start("127.0.0.1", 0); }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(server_.Port()) + "/"; }
    void Set(const std::string& answer) {
        std::lock_guard<std::mutex> lock(mutex_);
        answer_ = answer;
    }
    std::string Now() {
        std::lock_guard<std::mutex> lock(mutex_);
        return answer_;
    }

private:
    std::mutex mutex_;
    std::string answer_ = "2026-12-25/10:00:00";
    engine::TimeServer server_;
};

// The real game in a test, with the wheel's day, the reminders' clock and the time
// service in the test's hands.
class RewardsFixture : public ::testing::Test {
protected:
    static constexpr std::int64_t kWallNow = 1'800'000'000;

    void SetUp() override {
        brawler::DayChecker::SetDateSource([this] { return today_; });
        engine::NotificationClient::SetClock([this] { return wallNow_; });
        brawler::TimeManager::SetServiceUrl("");
        // The machine's clock bounds which network times are believed; a test's own
        // keeps the game's answers from depending on the day the suite runs.
        brawler::TimeManager::SetMachineClock([this] { return wallNow_; });
        runner_ = std::make_unique<testing_support::SceneRunner>();
        log_ = std::make_unique<engine::LogCapture>();
    }
    void TearDown() override {
        log_.reset();
        runner_.reset();
        brawler::DayChecker::SetDateSource(nullptr);
        engine::NotificationClient::SetClock(nullptr);
        brawler::TimeManager::SetMachineClock(nullptr);
        brawler::TimeManager::SetServiceUrl("");
    }

    testing_support::SceneRunner& game() { return *runner_; }
    engine::World& world() { return runner_->world(); }
    engine::LogCapture& log() { return *log_; }
    engine::SettingsStore& store() { return engine::SettingsStore::Current(); }

    // Starts the fake service and points the game at it.
    FakeTimeService& Service() {
        if (!service_) {
            service_ = std::make_unique<FakeTimeService>();
            EXPECT_TRUE(service_->Start());
            brawler::TimeManager::SetServiceUrl(service_->Url());
        }
        return *service_;
    }

    void Load(const std::string& scene) {
        game().Load(scene);
        game().Step();
    }
    // The active object whose path ends with the tail ("timerButton/timeLabel"), topmost
    // canvas first.
    static engine::GameObject* Find(const std::string& tail) {
        if (tail.find('/') == std::string::npos) return engine::EventSystem::FindByName(tail);
        const auto roots = engine::Canvas::ActiveRoots();
        for (auto it = roots.rbegin(); it != roots.rend(); ++it)
            if (engine::GameObject* found = FindIn((*it)->gameObject(), tail)) return found;
        return nullptr;
    }
    static engine::GameObject* FindIn(engine::GameObject& o, const std::string& tail) {
        if (!o.activeInHierarchy()) return nullptr;
        if (engine::PathHasTail(engine::WidgetPath(o), tail)) return &o;
        for (engine::GameObject* child : o.Children())
            if (engine::GameObject* found = FindIn(*child, tail)) return found;
        return nullptr;
    }
    bool Click(const std::string& name) {
        engine::GameObject* target = Find(name);
        if (!target) return false;
        const bool clicked = engine::EventSystem::Click(*target);
        game().Step();
        return clicked;
    }
    std::string TextOf(const std::string& name) {
        engine::GameObject* o = Find(name);
        const engine::Text* text = o ? o->Get<engine::Text>() : nullptr;
        return text ? text->text : "<none>";
    }
    bool Shown(const std::string& name) { return Find(name) != nullptr; }
    // Plays the reward pop-up to its end from before its count; every frame the
    // number is up, the balance label must read the balance before the reward plus
    // the number. Returns the frames on which the number showed.
    int ExpectTheBalanceCountsWithThePopup(std::int64_t before) {
        int counted = 0;
        for (int frame = 0; frame < 600; ++frame) {
            game().Step();
            if (!Shown("RewardUI/reward")) continue;
            ++counted;
            const std::int64_t number = std::stoll(TextOf("rewardText"));
            EXPECT_EQ(TextOf("CoinBarValue"), std::to_string(before + number)) << "frame " << frame;
        }
        return counted;
    }

    // Steps frames until pred holds. The network answers in wall time, so the bound is
    // wall time too; a frame waits a millisecond so that game time does not race ahead.
    bool StepUntilNetwork(const std::function<bool()>& pred) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!pred()) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            game().Step();
        }
        return true;
    }
    // Waits for the time source to have answered at least n times this run.
    bool WaitAnswers(int n) {
        return StepUntilNetwork([n] {
            const auto* clock = brawler::TimeManager::sharedInstance.Get();
            return clock && clock->Answers() >= n && !clock->Busy();
        });
    }

    int today_ = 20261225;
    std::int64_t wallNow_ = kWallNow;

private:
    std::unique_ptr<FakeTimeService> service_;
    std::unique_ptr<testing_support::SceneRunner> runner_;
    std::unique_ptr<engine::LogCapture> log_;
};

} // namespace rewards_test
