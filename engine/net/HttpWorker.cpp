#include "engine/net/HttpWorker.h"

#include "engine/net/TextFetch.h"

namespace engine {
namespace {

// How long a waiting frame loop sleeps before it looks at whether to stop waiting.
constexpr std::chrono::milliseconds kWaitSlice{20};
// Past the request's own deadline, how long its answer is still waited for.
constexpr std::chrono::milliseconds kGrace{250};

} // namespace

void HttpWorker::Start(HttpCall call, const HttpLimits& limits) {
    Cancel();
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    giveUpAt_ = SteadyClock::now() + limits.totalTimeout + kGrace;
    // Through the platform's fetch: a worker thread on the desktop, the page's own in
    // the browser.
    if (call.method == "GET" && call.headers.empty()) fetch_ = TextFetch::Start(call.url, limits, cancel_);
    else fetch_ = TextFetch::Send(std::move(call), limits, cancel_);
}

void HttpWorker::Answer(HttpTextResult result) {
    Cancel();
    std::promise<HttpTextResult> answer;
    answer.set_value(std::move(result));
    fetch_ = answer.get_future();
    giveUpAt_ = SteadyClock::now();
}

std::optional<HttpTextResult> HttpWorker::Poll() { return Take(S().await_); }

std::optional<HttpTextResult> HttpWorker::Wait() { return Take(true); }

std::optional<HttpTextResult> HttpWorker::Take(bool await) {
    if (!fetch_.valid()) return std::nullopt;
    if (await)
        while (fetch_.wait_for(kWaitSlice) != std::future_status::ready && SteadyClock::now() < giveUpAt_)
            if (S().stopWaiting_ && S().stopWaiting_()) return std::nullopt;
    if (fetch_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) return fetch_.get();
    if (SteadyClock::now() < giveUpAt_) return std::nullopt;
    Cancel();
    HttpTextResult late;
    late.error = "answer took too long";
    return late;
}

void HttpWorker::Cancel() {
    if (cancel_) cancel_->store(true);
    cancel_.reset();
    fetch_ = {};
}

} // namespace engine
