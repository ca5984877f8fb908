#include <emscripten/fetch.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <strings.h>
#include <vector>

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
        // The fetch reads the body from here, so it lives as long as the request.
        std::string body;
        // Whether an answer other than 200 keeps its body, as Call does.
        bool keepRefusals = false;
    };
    std::map<std::intptr_t, Pending> byNumber;
    std::intptr_t next = 1;
};

PendingFetches& Fetches() { return Process::Current().Get<PendingFetches>(); }

// The answer's Retry-After value, "" without one.
std::string RetryAfter(emscripten_fetch_t* fetch) {
    std::string headers(emscripten_fetch_get_response_headers_length(fetch) + 1, '\0');
    emscripten_fetch_get_response_headers(fetch, headers.data(), headers.size());
    char** unpacked = emscripten_fetch_unpack_response_headers(headers.c_str());
    std::string value;
    for (char** h = unpacked; h && h[0] && h[1]; h += 2)
        if (strcasecmp(h[0], "retry-after") == 0) value = h[1];
    emscripten_fetch_free_unpacked_response_headers(unpacked);
    return value;
}

HttpTextResult ResultOf(emscripten_fetch_t& fetch, const PendingFetches::Pending& pending) {
    HttpTextResult result;
    result.status = fetch.status;
    result.answered = fetch.status != 0 && fetch.numBytes <= pending.maxBytes;
    if (fetch.status != 200 && !pending.keepRefusals) {
        result.error = fetch.status == 0 ? "no answer" : "status " + std::to_string(fetch.status);
        return result;
    }
    if (fetch.numBytes > pending.maxBytes) {
        result.error = "answer longer than " + std::to_string(pending.maxBytes) + " bytes";
        return result;
    }
    result.body.assign(fetch.data, std::size_t(fetch.numBytes));
    result.ok = fetch.status == 200;
    if (!result.ok) {
        result.error = fetch.status == 0 ? "no answer" : "status " + std::to_string(fetch.status);
        result.retryAfter = RetryAfter(&fetch);
    }
    return result;
}

void Answered(emscripten_fetch_t* fetch) {
    const auto number = reinterpret_cast<std::intptr_t>(fetch->userData);
    auto& pending = Fetches().byNumber;
    if (const auto it = pending.find(number); it != pending.end()) {
        it->second.promise.set_value(ResultOf(*fetch, it->second));
        pending.erase(it);
    }
    emscripten_fetch_close(fetch);
}

// Starts the call with the page's fetch. The browser checks the method and the
// header lines itself, and forbids the few (Host, Content-Length) it writes.
std::future<HttpTextResult> Fetch(HttpCall call, const HttpLimits& limits, bool keepRefusals) {
    PendingFetches& fetches = Fetches();
    const std::intptr_t number = fetches.next++;
    PendingFetches::Pending& pending = fetches.byNumber[number];
    pending.maxBytes = limits.maxBytes;
    pending.keepRefusals = keepRefusals;
    pending.body = std::move(call.body);
    std::future<HttpTextResult> answer = pending.promise.get_future();
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    if (call.method.size() >= sizeof attr.requestMethod) call.method = "GET";
    std::strcpy(attr.requestMethod, call.method.c_str());
    // Name, value, ..., null: the fetch copies them.
    std::vector<const char*> headers;
    for (const auto& [name, value] : call.headers) {
        headers.push_back(name.c_str());
        headers.push_back(value.c_str());
    }
    headers.push_back(nullptr);
    attr.requestHeaders = headers.data();
    if (call.method != "GET") {
        attr.requestData = pending.body.data();
        attr.requestDataSize = pending.body.size();
    }
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = static_cast<unsigned long>(limits.totalTimeout.count());
    attr.userData = reinterpret_cast<void*>(number);
    attr.onsuccess = Answered;
    attr.onerror = Answered;
    emscripten_fetch(&attr, call.url.c_str());
    return answer;
}

} // namespace

// The cancel flag needs no watching: a given-up request's future is dropped, and its
// answer finds nothing to fill.
std::future<HttpTextResult> TextFetch::Start(const std::string& url, const HttpLimits& limits,
                                             std::shared_ptr<std::atomic<bool>>) {
    return Fetch({"GET", url, {}, ""}, limits, false);
}

std::future<HttpTextResult> TextFetch::Send(HttpCall call, const HttpLimits& limits,
                                            std::shared_ptr<std::atomic<bool>>) {
    return Fetch(std::move(call), limits, true);
}

} // namespace engine
