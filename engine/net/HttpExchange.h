#pragma once
#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

#include "engine/net/HttpText.h"
#include "engine/net/Socket.h"

struct addrinfo;

namespace engine {

// One request of the time client on a non-blocking socket: every wait (for the
// connection, for room to send, for the next bytes) is bounded by its own timeout
// and by the deadline of the whole request, and ends early when the cancel flag is
// set. Each step returns false with a one-line reason when it cannot go on.
class HttpExchange {
public:
    HttpExchange(const HttpLimits& limits, const std::atomic<bool>* cancel);

    bool Connect(const HttpAddress& address, std::string& error);
    bool Send(const std::string& request, std::string& error);
    // Reads into `into` until the peer closes or `done` says the answer is whole;
    // false on a timeout, a cancel, an error or more than `cap` bytes (tooLarge).
    bool Receive(std::string& into, std::size_t cap, const std::function<bool(const std::string&)>& done,
                 bool& tooLarge, std::string& error);

private:
    using SteadyClock = std::chrono::steady_clock;

    bool TryConnect(const ::addrinfo& a, std::string& error);
    // One wait, bounded by its own timeout and by the request's deadline.
    bool Ready(short events, std::chrono::milliseconds timeout, std::string& error);

    const HttpLimits& limits_;
    const std::atomic<bool>* cancel_;
    const SteadyClock::time_point deadline_;
    Socket socket_;
};

} // namespace engine
