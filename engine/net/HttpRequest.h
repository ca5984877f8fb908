#pragma once
#include <optional>
#include <string>

namespace engine {

// The parts of a request's head the time server acts on.
struct HttpRequest {
    std::string method;
    std::string target;          // as sent: "/index.html?x=1"
    std::string acceptEncoding;  // the header's value, empty when absent
    std::string ifNoneMatch;

    // The head up to (not including) its blank line; nothing when it is not HTTP/1.x.
    static std::optional<HttpRequest> Parse(const std::string& head);
    // The target without its query or fragment.
    std::string Path() const;
    // Whether the Accept-Encoding header takes gzip (and does not refuse it with q=0).
    bool AcceptsGzip() const;
};

} // namespace engine
