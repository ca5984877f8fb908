#pragma once
#include <chrono>
#include <cstddef>
#include <string>

namespace engine {

// Bounds of one small HTTP request: how long to wait for the connection and for each
// read, how long the whole answer may take, and how many bytes it may have. A
// service that is slow, chatty or hostile costs at most these.
struct HttpLimits {
    std::chrono::milliseconds connectTimeout{3000};
    std::chrono::milliseconds readTimeout{3000};
    std::chrono::milliseconds totalTimeout{6000};
    std::size_t maxBytes = 256;
};

// The outcome of a GET: ok only for a 200 answer that arrived whole within the limits.
struct HttpTextResult {
    bool ok = false;
    int status = 0;          // 0 when no answer came
    std::string body;
    std::string error;       // why it failed, one line
};

// Fetches an "http[s]://host[:port][/path]" address and returns its body. Blocks the
// calling thread; run it off the frame loop.
HttpTextResult GetText(const std::string& url, const HttpLimits& limits = {});

// The parts of an http or https address; false (with a reason) for anything else.
struct HttpAddress {
    std::string scheme = "http";
    std::string host;
    int port = 80;
    std::string path = "/";
};
bool ParseHttpAddress(const std::string& url, HttpAddress& out, std::string& error);

} // namespace engine
