#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/PerProcess.h"
#include "engine/core/Process.h"
#include "engine/core/Ref.h"
#include "engine/net/HttpText.h"
#include "engine/net/HttpWorker.h"
#include "game/services/NetworkTime.h"

namespace brawler {

// The network time source: asks the time service for the date and time of day, on a
// worker thread, so the frame loop never waits for the network. One instance, kept
// across scene loads. An answer that is not a well-formed time counts as no answer:
// the fields keep what the last good one said, and so does a time not believed (far
// ahead of the machine's clock, or back before the last believed one; see
// PlausibleTime). The last believed time is kept under "TimeManager_LastAnswer".
// Requests are numbered; a caller waits for Answers() to reach the number Request
// gave it.
class TimeManager : public engine::Component {
    struct State {
        std::string serviceUrl_;
        std::function<std::int64_t()> machineClock_;
        engine::Ref<TimeManager> sharedInstance;
        engine::Event<const NetworkTime&> OnNetworkTime;
    };
    static State& S() { return engine::Process::Current().Get<State>(); }

public:
    static constexpr engine::PerProcess<&State::sharedInstance> sharedInstance{};
    static constexpr const char* LAST_ANSWER_KEY = "TimeManager_LastAnswer";

    std::string _url;
    std::string _timeData;
    std::string _currentTime;
    std::string _currentDate;
    engine::HttpLimits limits;

    // Raised on the main thread after every good answer.
    static constexpr engine::PerProcess<&State::OnNetworkTime> OnNetworkTime{};

    // The address new instances use (the --time-url setting); empty: none set.
    static void SetServiceUrl(std::string url) { S().serviceUrl_ = std::move(url); }
    static const std::string& ServiceUrl() { return S().serviceUrl_; }
    // The machine's clock in seconds since 1970 (tests set their own; null: the
    // system's). It bounds how far ahead an answer may be.
    static void SetMachineClock(std::function<std::int64_t()> clock) { S().machineClock_ = std::move(clock); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Asks the service once (a fetch starts now, or right after the running one) and
    // returns the answer number that will carry a time fetched from now on.
    int Request();
    void getTime() { Request(); }
    bool Busy() const { return worker_.Busy(); }
    int Answers() const { return answers_; }
    bool LastOk() const { return lastOk_; }
    const std::string& LastError() const { return lastError_; }
    // The last good answer, if any came this run.
    const std::optional<NetworkTime>& Latest() const { return latest_; }

    std::string getCurrentTimeNow() const { return _currentTime; }
    int getCurrentDateNow() const;

private:
    void StartFetch();
    void Finish(const engine::HttpTextResult& result);
    // The latest time believed so far, this run or stored, in seconds since 1970; a
    // record far ahead of the machine's clock does not count.
    std::optional<std::int64_t> LatestBelieved(std::int64_t machine) const;
    static std::int64_t MachineNow();

    // Headless runs take each answer on the frame after its request (see
    // HttpWorker::SetAwaitAnswers).
    engine::HttpWorker worker_;
    bool again_ = false;
    int answers_ = 0;
    bool lastOk_ = false;
    std::string lastError_;
    std::optional<NetworkTime> latest_;
};

} // namespace brawler
