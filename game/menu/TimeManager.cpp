#include "game/menu/TimeManager.h"

#include <chrono>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/store/SettingsStore.h"
#include "game/menu/DailyReward.h"
#include "game/menu/PlausibleTime.h"
#include "game/services/NoAdsPass.h"

namespace brawler {
namespace {

// How long a waiting frame loop sleeps before it looks at whether to stop waiting.
constexpr std::chrono::milliseconds kWaitSlice{20};
// Past the request's own deadline, how long its answer is still waited for.
constexpr std::chrono::milliseconds kGrace{250};

} // namespace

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
    if (S().awaitAnswers_)
        while (fetch_.wait_for(kWaitSlice) != std::future_status::ready && SteadyClock::now() < giveUpAt_)
            if (S().stopWaiting_ && S().stopWaiting_()) return;
    if (fetch_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        Finish(fetch_.get());
    } else if (SteadyClock::now() >= giveUpAt_) {
        // Only a name lookup outlives the request's own deadline; its worker is let go.
        fetch_ = {};
        if (cancel_) cancel_->store(true);
        Finish({false, 0, "", "answer took too long", false, ""});
    } else {
        return;
    }
    if (std::exchange(again_, false)) StartFetch();
}

// A running request is cancelled and let go: the worker owns everything it touches,
// so quitting never waits for the network.
void TimeManager::OnDestroy() {
    if (cancel_) cancel_->store(true);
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
        none.set_value({false, 0, "", "no time service address set (--time-url)", false, ""});
        fetch_ = none.get_future();
        return;
    }
    if (cancel_) cancel_->store(true);
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    giveUpAt_ = SteadyClock::now() + limits.totalTimeout + kGrace;
    std::promise<engine::HttpTextResult> answer;
    fetch_ = answer.get_future();
    std::thread([url = _url, limits = limits, cancel = cancel_, answer = std::move(answer)]() mutable {
        answer.set_value(engine::GetText(url, limits, cancel.get()));
    }).detach();
}

std::int64_t TimeManager::MachineNow() {
    if (S().machineClock_) return S().machineClock_();
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::optional<std::int64_t> TimeManager::LatestBelieved(std::int64_t machine) const {
    std::optional<std::int64_t> latest;
    const auto consider = [&](std::optional<NetworkTime> t) {
        if (!t) return;
        const std::int64_t at = t->EpochSeconds();
        // A record the machine's clock does not believe either is not a reference.
        if (PlausibleTime::InYears(machine) && at > machine + PlausibleTime::kAheadSeconds) return;
        latest = std::max(latest.value_or(at), at);
    };
    auto& store = engine::SettingsStore::Current();
    consider(latest_);
    consider(NetworkTime::Parse(store.GetString(LAST_ANSWER_KEY, "")));
    // The gift's claim date is a time believed once too (read here, never written).
    consider(NetworkTime::OfDate(store.GetInt(DailyReward::DATE_KEY, 0)));
    return latest;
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
    const std::int64_t machine = MachineNow();
    if (const auto refusal = PlausibleTime::Refusal(*parsed, LatestBelieved(machine), machine)) {
        lastError_ = *refusal;
        engine::Log::Warning("Time service " + _url + " answered a time not believed: " + *refusal);
        return;
    }
    engine::Log::Info("Network time: " + result.body);
    engine::SettingsStore::Current().SetString(LAST_ANSWER_KEY, parsed->Text());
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
