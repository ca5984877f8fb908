#include <emscripten/fetch.h>

#include <cstdint>
#include <cstring>
#include <map>

#include "engine/core/Process.h"
#include "engine/net/TextFetch.h"

namespace engine {
namespace {

// Requests under way, by number: the browser's callback carries the number, not a
// pointer, so an answer after the end of the process's run finds nothing.
struct PendingFetches {
    struct Pending {
        std::promise<HttpTextResult> promise;
        std::size_t maxBytes = 0;
    };
    std::map<std::intptr_t, Pending> byNumber;
    std::intptr_t next = 1;
};

PendingFetches& Fetches() { return Process::Current().Get<PendingFetches>(); }

HttpTextResult ResultOf(const emscripten_fetch_t& fetch, std::size_t maxBytes) {
    HttpTextResult result;
    result.status = fetch.status;
    if (fetch.status != 200) {
        result.error = fetch.status == 0 ? "no answer" : "status " + std::to_string(fetch.status);
        return result;
    }
    if (fetch.numBytes > maxBytes) {
        result.error = "answer longer than " + std::to_string(maxBytes) + " bytes";
        return result;
    }
    result.body.assign(fetch.data, std::size_t(fetch.numBytes));
    result.ok = true;
    return result;
}

void Answered(emscripten_fetch_t* fetch) {
    const auto number = reinterpret_cast<std::intptr_t>(fetch->userData);
    auto& pending = Fetches().byNumber;
    if (const auto it = pending.find(number); it != pending.end()) {
        it->second.promise.set_value(ResultOf(*fetch, it->second.maxBytes));
        pending.erase(it);
    }
    emscripten_fetch_close(fetch);
}

} // namespace

// The cancel flag needs no watching: a given-up request's future is dropped, and its
// answer finds nothing to fill.
std::future<HttpTextResult> TextFetch::Start(const std::string& url, const HttpLimits& limits,
                                             std::shared_ptr<std::atomic<bool>>) {
    PendingFetches& fetches = Fetches();
    const std::intptr_t number = fetches.next++;
    PendingFetches::Pending& pending = fetches.byNumber[number];
    pending.maxBytes = limits.maxBytes;
    std::future<HttpTextResult> answer = pending.promise.get_future();
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = static_cast<unsigned long>(limits.totalTimeout.count());
    attr.userData = reinterpret_cast<void*>(number);
    attr.onsuccess = Answered;
    attr.onerror = Answered;
    emscripten_fetch(&attr, url.c_str());
    return answer;
}

} // namespace engine
