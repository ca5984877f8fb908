#pragma once
#include <string>

#include "engine/net/Socket.h"

namespace engine {

// A plain blocking client of a server on this machine's 127.0.0.1, for the tools,
// tests and benchmarks that talk to our servers byte for byte.
class LoopbackClient {
public:
    // A connected socket, or an invalid one when nothing listens on the port.
    static Socket Connect(int port);
    // Sends all of the text; false when the connection broke first.
    static bool SendAll(const Socket& socket, const std::string& text);
    // Everything the other end sends until it closes, or until it is silent for
    // `quietMs` (so a server that hangs cannot hang its caller).
    static std::string ReadAll(const Socket& socket, int quietMs);
};

} // namespace engine
