#include "game/menu/TimeManager.h"

#include <chrono>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/net/TextFetch.h"
#include "game/services/NoAdsPass.h"

namespace brawler {

void TimeManager::Awake() {
    if (sharedInstance && sharedInstance.Get() != this) {
        gameObject().world().Destroy(gameObject());
        return;
    }
    sharedInstance = this;
    gameObject().SetPersistent(true);
    if (_url.empty()) _url = S().serviceUrl_;
}

void TimeManager::Start() {
    if (sharedInstance.Get() == this) getTime();
}

void TimeManager::Update() {
    if (!fetch_.valid()) return;
    if (S().awaitAnswers_) fetch_.wait();
    if (fetch_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    Finish(fetch_.get());
    if (std::exchange(again_, false)) StartFetch();
}

// The worker is bounded by the request's limits; waiting for it here costs at most
// those few seconds, once, at the end of the run.
void TimeManager::OnDestroy() {
    if (fetch_.valid()) fetch_.wait();
    if (sharedInstance.Get() == this) sharedInstance = {};
}

int TimeManager::Request() {
    if (Busy()) {
        again_ = true;
        return answers_ + 2;
    }
    StartFetch();
    return answers_ + 1;
}

void TimeManager::StartFetch() {
    if (_url.empty()) {
        // Nothing to ask: the answer is "none" at once, as an unreachable service's.
        std::promise<engine::HttpTextResult> none;
        none.set_value({false, 0, "", "no time service address set (--time-url)"});
        fetch_ = none.get_future();
        return;
    }
    fetch_ = engine::TextFetch::Start(_url, limits);
}

void TimeManager::Finish(const engine::HttpTextResult& result) {
    ++answers_;
    lastOk_ = false;
    if (!result.ok) {
        lastError_ = result.error;
        if (_url.empty()) engine::Log::Info("No time service address set (--time-url); the daily gift waits for one");
        else engine::Log::Warning("Time service " + _url + " gave no time: " + result.error);
        return;
    }
    const auto parsed = NetworkTime::Parse(result.body);
    if (!parsed) {
        lastError_ = "answer is not a time";
        engine::Log::Warning("Time service " + _url + " answered something that is not a time");
        return;
    }
    engine::Log::Info("Network time: " + result.body);
    _timeData = result.body;
    _currentDate = parsed->date;
    _currentTime = parsed->time;
    latest_ = parsed;
    lastOk_ = true;
    lastError_.clear();
    NoAdsPass::OnNetworkTime(*parsed);
    OnNetworkTime.Invoke(*parsed);
}

int TimeManager::getCurrentDateNow() const { return latest_ ? latest_->dateNumber : 0; }

} // namespace brawler
