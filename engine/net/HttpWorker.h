#pragma once
#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>

#include "engine/core/Process.h"
#include "engine/net/HttpText.h"

namespace engine {

// One request at a time, answered while the frame loop goes on (through the
// platform's TextFetch: a worker thread on the desktop, the page's fetch in the
// browser), so the frame loop never waits for the network unless it asks to. A request that outlives its limits (only
// a name lookup can) is cancelled and let go: the worker owns everything it
// touches, so dropping the object never waits either.
class HttpWorker {
public:
    // Headless runs step game time far faster than the network answers; with this set
    // every answer is waited for in the frame that polls for it (at most to the
    // request's limits), so a scripted run comes out the same on any machine.
    // Windowed play never waits. stopWaiting, when given, is asked every few
    // milliseconds while a frame waits and ends the wait (a signal to stop).
    static void SetAwaitAnswers(bool on, std::function<bool()> stopWaiting = {}) {
        S().await_ = on;
        S().stopWaiting_ = std::move(stopWaiting);
    }

    HttpWorker() = default;
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;
    ~HttpWorker() { Cancel(); }

    void Start(HttpCall call, const HttpLimits& limits);
    // An answer made without the network (a request that could not be sent).
    void Answer(HttpTextResult result);
    bool Busy() const { return fetch_.valid(); }
    // The answer once it is there (waited for when answers are awaited); past the
    // request's limits, an answer that says it took too long.
    std::optional<HttpTextResult> Poll();
    // The answer, waited for whatever the setting (a signal to stop still ends the
    // wait, with nothing).
    std::optional<HttpTextResult> Wait();
    void Cancel();

private:
    using SteadyClock = std::chrono::steady_clock;

    std::optional<HttpTextResult> Take(bool await);

    std::future<HttpTextResult> fetch_;
    std::shared_ptr<std::atomic<bool>> cancel_;
    SteadyClock::time_point giveUpAt_;

    struct State {
        bool await_ = false;
        std::function<bool()> stopWaiting_;
    };
    static State& S() { return Process::Current().Get<State>(); }
};

} // namespace engine
