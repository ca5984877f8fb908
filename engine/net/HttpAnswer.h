#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

// What the time server sends back: a status, its header lines and a body that is
// either a short text or a file streamed from disk. Every answer closes its
// connection, so no client holds one open between requests.
struct HttpAnswer {
    int status = 200;
    std::string headers;         // "Name: value\r\n" lines beyond length and connection
    std::string body;
    std::filesystem::path file;  // when set, the body is this file's bytes
    std::uintmax_t length = 0;   // the body's length in bytes

    static HttpAnswer Text(int status, const std::string& contentType, std::string body);
    static HttpAnswer Json(int status, std::string body);
    // A JSON body {"error": reason}, the one shape every refusal of ours has.
    static HttpAnswer Error(int status, const std::string& reason);
    // The status line, the headers and the blank line that ends them.
    std::string Head() const;
};

} // namespace engine
