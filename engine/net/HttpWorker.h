#pragma once
#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>

#include "engine/net/HttpText.h"

namespace engine {

// One request at a time on a worker thread of its own, so the frame loop never
// waits for the network unless it asks to. A request that outlives its limits (only
// a name lookup can) is cancelled and let go: the worker owns everything it
// touches, so dropping the object never waits either.
class HttpWorker {
public:
    HttpWorker() = default;
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;
    ~HttpWorker() { Cancel(); }

    void Start(HttpCall call, const HttpLimits& limits);
    // An answer made without the network (a request that could not be sent).
    void Answer(HttpTextResult result);
    bool Busy() const { return fetch_.valid(); }
    // The answer once it is there. With await the call waits for it, at most to the
    // request's limits, asking stopWaiting (when given) every few milliseconds.
    std::optional<HttpTextResult> Poll(bool await, const std::function<bool()>& stopWaiting = {});
    void Cancel();

private:
    using SteadyClock = std::chrono::steady_clock;

    std::future<HttpTextResult> fetch_;
    std::shared_ptr<std::atomic<bool>> cancel_;
    SteadyClock::time_point giveUpAt_;
};

} // namespace engine
