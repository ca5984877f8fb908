/*
 * Asks a web service for the time and passes on only answers that can be believed. StartFetch
 * gives the call to worker_, Update polls it, and Finish parses the answer, tests it with
 * PlausibleTime, then stores and announces it. One instance persists across scenes. answers_
 * counts finished calls, failed ones included, which lets a caller of Request tell which answer is
 * its own.
 */
#include "game/menu/TimeManager.h"

#include <chrono>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/store/SettingsStore.h"
#include "game/menu/DailyReward.h"
#include "game/menu/PlausibleTime.h"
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
    // A duplicate on its way out must not send a request of its own.
    if (sharedInstance.Get() == this) getTime();
}

void TimeManager::Update() {
    const auto answer = worker_.Poll();
    if (!answer) return;
    Finish(*answer);
    // The flag is cleared as it is read, and one further call serves all requests made while the
    // last one ran.
    if (std::exchange(again_, false)) StartFetch();
}

// A running request is cancelled and let go, so quitting never waits for the network.
void TimeManager::OnDestroy() {
    worker_.Cancel();
    // Only the registered instance clears the handle, so the end of a duplicate leaves the real
    // one reachable.
    if (sharedInstance.Get() == this) sharedInstance = {};
}

// Returns the number the caller's answer will have. With 3 answers so far, an idle manager returns
// 4; a busy one returns 5, since the running call becomes 4 and began before this request.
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
        engine::HttpTextResult none;
        none.error = "no time service address set (--time-url)";
        // Left with the worker, so Update picks it up and Finish counts it like an answer from the
        // network.
        worker_.Answer(std::move(none));
        return;
    }
    engine::HttpCall call;
    call.url = _url;
    worker_.Start(std::move(call), limits);
}

std::int64_t TimeManager::MachineNow() {
    // A clock function set in the shared state takes the place of the system clock.
    if (S().machineClock_) return S().machineClock_();
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// The latest of this run's answer, the stored answer and the gift's claim date; empty when none of
// them qualifies.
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
    // Counted before any check, so a failed or refused answer also uses up its number.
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
    // A refusal returns before anything is stored, so the last believed time stays in force.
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
    // Called last, when the fields and the stored record already hold the new time.
    NoAdsPass::OnNetworkTime(*parsed);
    OnNetworkTime.Invoke(*parsed);
}

// Gives 0 until an answer has been believed in this run; the stored one is not consulted.
int TimeManager::getCurrentDateNow() const { return latest_ ? latest_->dateNumber : 0; }

} // namespace brawler
