#pragma once
#include <cstddef>
#include <functional>
#include <optional>

#include "engine/net/HttpAnswer.h"
#include "engine/net/HttpRequest.h"

namespace engine {

// A service mounted on the time server beside the time and the web build: it says
// how much body each request may carry and answers the paths that are its own.
// Called on the server's one thread, one request at a time; a request whose answer
// takes long (a replay played back) can be answered later from another thread, so
// that the requests behind it are not kept waiting.
class HttpService {
public:
    // Gives a request's answer, once, from any thread.
    using Reply = std::function<void(HttpAnswer)>;

    virtual ~HttpService() = default;
    // The most body bytes this request (its head only, the body not yet read) may send.
    virtual std::size_t BodyLimit(const HttpRequest& head) const = 0;
    // The answer to a whole request, or nothing when its path is not this service's.
    virtual std::optional<HttpAnswer> Answer(const HttpRequest& request) = 0;
    // Takes a whole request that is to be answered through `reply` (now or later)
    // rather than by Answer; false, with `reply` untouched, when it is not such a one.
    virtual bool AnswerLater(const HttpRequest& /*request*/, const Reply& /*reply*/) { return false; }
};

} // namespace engine
