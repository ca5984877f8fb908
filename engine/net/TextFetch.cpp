/*
 * Starts each request on a detached thread of its own and returns at once; the thread puts the
 * result into a promise whose future the caller holds.
 */
#include "engine/net/TextFetch.h"

#include <thread>

namespace engine {

std::future<HttpTextResult> TextFetch::Start(const std::string& url, const HttpLimits& limits,
                                             std::shared_ptr<std::atomic<bool>> cancel) {
    std::promise<HttpTextResult> answer;
    std::future<HttpTextResult> future = answer.get_future();
    // The thread may outlive the caller, so it takes copies of url and limits and its own share of
    // cancel. A future from a promise, unlike one from std::async, does not block when it is
    // dropped.
    std::thread([url, limits, cancel = std::move(cancel), answer = std::move(answer)]() mutable {
        answer.set_value(GetText(url, limits, cancel.get()));
    }).detach();
    return future;
}

std::future<HttpTextResult> TextFetch::Send(HttpCall call, const HttpLimits& limits,
                                            std::shared_ptr<std::atomic<bool>> cancel) {
    std::promise<HttpTextResult> answer;
    std::future<HttpTextResult> future = answer.get_future();
    std::thread([call = std::move(call), limits, cancel = std::move(cancel), answer = std::move(answer)]() mutable {
        answer.set_value(Call(call, limits, cancel.get()));
    }).detach();
    return future;
}

} // namespace engine
