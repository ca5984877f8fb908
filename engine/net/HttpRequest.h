#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// The parts of a request the server acts on: its head, and the body once it has
// arrived whole.
struct HttpRequest {
    std::string method;
    std::string target;          // as sent: "/index.html?x=1"
    std::string acceptEncoding;  // the header's value, empty when absent
    std::string ifNoneMatch;
    std::string authorization;
    std::string transferEncoding;
    // Content-Length as sent; nothing when absent. A value that is not a plain
    // number (or repeats with another value) makes the head unparseable.
    std::optional<std::uintmax_t> contentLength;
    std::string body;
    // The client's address as the server saw it ("127.0.0.1"), for limits per address.
    std::string peer;

    // The head up to (not including) its blank line; nothing when it is not HTTP/1.x.
    static std::optional<HttpRequest> Parse(const std::string& head);
    // The target without its query or fragment.
    std::string Path() const;
    // Whether the Accept-Encoding header takes gzip (and does not refuse it with q=0).
    bool AcceptsGzip() const;
};

} // namespace engine
