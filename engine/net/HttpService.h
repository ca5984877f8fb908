#pragma once
#include <cstddef>
#include <optional>

#include "engine/net/HttpAnswer.h"
#include "engine/net/HttpRequest.h"

namespace engine {

// A service mounted on the time server beside the time and the web build: it says
// how much body each request may carry and answers the paths that are its own.
// Called on the server's one thread, one request at a time.
class HttpService {
public:
    virtual ~HttpService() = default;
    // The most body bytes this request (its head only, the body not yet read) may send.
    virtual std::size_t BodyLimit(const HttpRequest& head) const = 0;
    // The answer to a whole request, or nothing when its path is not this service's.
    virtual std::optional<HttpAnswer> Answer(const HttpRequest& request) = 0;
};

} // namespace engine
