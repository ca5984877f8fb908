#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

#include "engine/net/HttpAnswer.h"
#include "engine/net/Socket.h"

namespace engine {

// One client of the time server, from its accept to the end of its answer: first the
// request's head is read (it must be whole, and within its size, by the request
// deadline), then the body the head announced, when the server wants it (by a
// deadline of its own), then, when the answer comes later, it waits for it (by a
// deadline too), then the answer is written (the client must keep taking it: a stall
// longer than the stall timeout ends it). Never blocks; the server polls.
class ServerConnection {
public:
    using SteadyClock = std::chrono::steady_clock;
    enum class Step { More, Request, Done };

    ServerConnection(Socket socket, SteadyClock::time_point requestDeadline, std::size_t maxRequestBytes,
                     std::string peer = "", std::uint64_t id = 0);

    int Fd() const { return socket_.Fd(); }
    // The number the server addresses an answer given later to.
    std::uint64_t Id() const { return id_; }
    bool Reading() const { return reading_; }
    bool Waiting() const { return waiting_; }
    short Events() const;
    SteadyClock::time_point Accepted() const { return accepted_; }

    // Takes what has arrived: Request once the head is whole (see Head) and, after
    // ExpectBody, once the body is; Done when the client closed, failed or sent more
    // than it may.
    Step Read();
    const std::string& Head() const { return head_; }
    // After the head: the next Request comes once this many body bytes are in; true
    // when they already are.
    bool ExpectBody(std::size_t length, SteadyClock::time_point deadline);
    bool ExpectsBody() const { return bodyLength_.has_value(); }
    // What has arrived after the head, at most the expected length once it is whole.
    const std::string& Body() const { return body_; }
    const std::string& Peer() const { return peer_; }
    // Stops reading: the answer comes later, by the deadline, and then leaves its body
    // out when withBody is false.
    void Wait(bool withBody, SteadyClock::time_point deadline);
    bool WantsBody() const { return withBody_; }
    // Starts sending the answer; the body is left out for a HEAD request.
    void Answer(const HttpAnswer& answer, bool withBody, SteadyClock::time_point stallDeadline);
    // Sends what the socket takes: Done once all is sent or the client is gone.
    Step Write(std::chrono::milliseconds stallTimeout);
    // Marks it for closing at once.
    void Finish() { deadline_ = SteadyClock::time_point::min(); }
    // The moment the connection is given up if nothing happens before.
    SteadyClock::time_point Deadline() const { return deadline_; }

private:
    bool Refill();
    Step TakeBody();

    Socket socket_;
    SteadyClock::time_point accepted_;
    SteadyClock::time_point deadline_;
    std::size_t maxRequestBytes_;
    bool reading_ = true;
    bool waiting_ = false;
    bool withBody_ = true;
    std::string head_;
    std::string body_;
    std::optional<std::size_t> bodyLength_;
    bool headWhole_ = false;
    std::string peer_;
    std::uint64_t id_;
    std::string out_;
    std::size_t sent_ = 0;
    std::optional<std::ifstream> file_;
    std::uintmax_t fileLeft_ = 0;
};

} // namespace engine
