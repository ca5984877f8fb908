#pragma once
#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Bounds of one small HTTP request. The whole request (name lookup aside: connect,
// sending, the answer's headers and body) must end by totalTimeout; no single wait
// for the connection or for the next bytes may last longer than its own timeout;
// the body may have at most maxBytes. A service that is slow, chatty or hostile
// costs at most these.
struct HttpLimits {
    std::chrono::milliseconds connectTimeout{2000};
    std::chrono::milliseconds readTimeout{2000};
    std::chrono::milliseconds totalTimeout{3000};
    std::size_t maxBytes = 256;
};

// The outcome of a request: ok only for a 200 answer that arrived whole within the
// limits. answered: a whole answer came, whatever its status (its body is kept for a
// caller of Call that reads an error's reason).
struct HttpTextResult {
    bool ok = false;
    int status = 0;          // 0 when no answer came
    std::string body;
    std::string error;       // why it failed, one line
    bool answered = false;
    std::string retryAfter;  // the answer's Retry-After header, empty when absent
};

// One request: a method (GET, POST), an address, header lines beyond Host,
// Connection and Content-Length (which the client writes itself), and a body, sent
// with a Content-Length whenever the method is not GET.
struct HttpCall {
    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
};

// Sends call within limits and returns the answer (its body only when it arrived
// whole, at most limits.maxBytes). A header name that is not a token, a value with a
// line break or a control character, or a method that is not upper-case letters is
// refused before anything is sent. Blocks like GetText.
HttpTextResult Call(const HttpCall& call, const HttpLimits& limits = {}, const std::atomic<bool>* cancel = nullptr);

// Fetches an "http://host[:port][/path]" address and returns its body. Blocks the
// calling thread; run it off the frame loop. Setting *cancel from another thread
// ends the request within a few tens of milliseconds.
HttpTextResult GetText(const std::string& url, const HttpLimits& limits = {},
                       const std::atomic<bool>* cancel = nullptr);

// The parts of an http or https address; false (with a reason) for anything else:
// an over-long address or host, a host that is not a name or an address, a path
// with spaces or control characters.
struct HttpAddress {
    std::string scheme = "http";
    std::string host;
    int port = 80;
    std::string path = "/";
};
// On a refusal `out` keeps the parts read so far (scheme, host), for a caller that
// explains it.
bool ParseHttpAddress(const std::string& url, HttpAddress& out, std::string& error);
// Letters, digits, dots, dashes and underscores, or an IPv6 address in brackets.
bool IsHttpHost(const std::string& host);

// The longest address and host name the client takes.
inline constexpr std::size_t kMaxUrlLength = 2048;
inline constexpr std::size_t kMaxHostLength = 253;

} // namespace engine
