/*
 * Runs the HTTP client and the time server over real loopback sockets to check that slow, idle or
 * oversized traffic meets a limit instead of hanging. The client tests mostly point GetText at a
 * small service whose background thread leaves the answer's head unfinished. The server tests
 * start a TimeServer with tight limits, hold raw connections open against it, then ask for the
 * time or wait to be closed.
 */
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/HttpText.h"
#include "engine/net/LoopbackClient.h"
#include "engine/net/Socket.h"
#include "engine/net/TimeServer.h"

namespace {

using namespace std::chrono_literals;

// The port stays 0 in the zeroed address, so the system picks a free one and getsockname reads it
// back. If bind or listen fails, the caller gets a default Socket and its port is left unchanged.
engine::Socket ListenOnLoopback(int& port) {
    engine::Socket s(::socket(AF_INET, SOCK_STREAM, 0));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(s.Fd(), reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(s.Fd(), 16) != 0) return {};
    ::getsockname(s.Fd(), reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return s;
}

// A service that takes one connection and then trickles header lines into it, one
// every few milliseconds, never ending the head: every single read succeeds, only the
// whole request's deadline can end it. `onAccept` runs once the client is connected.
class TricklingService {
public:
    // Listening starts before the thread does, so Url() is right once the constructor returns, and
    // an early client waits in the backlog until Run accepts it.
    explicit TricklingService(std::function<void()> onAccept = {}) : onAccept_(std::move(onAccept)) {
        listener_ = ListenOnLoopback(port_);
        thread_ = std::thread([this] { Run(); });
    }
    // The flag has to be set before the join: both loops in Run test it, so the thread ends after
    // about one 10 ms step.
    ~TricklingService() {
        done_ = true;
        thread_.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    void Run() {
        pollfd p{listener_.Fd(), POLLIN, 0};
        // Bounded, so that a client that never gives up cannot hang the test.
        for (int i = 0; i < 500 && !done_ && ::poll(&p, 1, 10) == 0; ++i) {}
        if (done_ || !p.revents) return;
        const engine::Socket client(::accept(listener_.Fd(), nullptr, nullptr));
        if (onAccept_) onAccept_();
        const std::string status = "HTTP/1.1 200 OK\r\n";
        ::send(client.Fd(), status.data(), status.size(), MSG_NOSIGNAL);
        for (int i = 0; i < 500 && !done_; ++i) {
            const std::string line = "X-Slow-" + std::to_string(i) + ": 1\r\n";
            // MSG_NOSIGNAL makes a write to a closed connection return an error; otherwise SIGPIPE
            // could end the whole test process.
            if (::send(client.Fd(), line.data(), line.size(), MSG_NOSIGNAL) < 0) return;
            std::this_thread::sleep_for(10ms);
        }
    }

    std::function<void()> onAccept_;
    engine::Socket listener_;
    int port_ = 0;
    std::atomic<bool> done_{false};
    std::thread thread_;
};

TEST(TimeClient, AServiceTricklingItsHeadersIsCutOffAtTheRequestsDeadline) {
    TricklingService service;
    engine::HttpLimits limits;
    limits.readTimeout = 1000ms;   // far longer than the gap between lines
    limits.totalTimeout = 300ms;
    // A line comes about every 10 ms, so the 1000 ms read limit is not reached and the 300 ms
    // total has to end the request.
    const auto answer = engine::GetText(service.Url(), limits);
    EXPECT_FALSE(answer.ok);
    EXPECT_EQ(answer.error, "answer took too long");
}

TEST(TimeClient, ARequestCancelledFromAnotherThreadEnds) {
    std::atomic<bool> cancel{false};
    // The flag is set from the service's thread after accept, so the cancel meets a request
    // already under way.
    TricklingService service([&cancel] { cancel = true; });
    engine::HttpLimits limits;
    limits.readTimeout = 60s;
    limits.totalTimeout = 60s;
    const auto answer = engine::GetText(service.Url(), limits, &cancel);
    EXPECT_FALSE(answer.ok);
    EXPECT_EQ(answer.error, "request cancelled");
}

TEST(TimeClient, AnOverLongHostIsRefusedBeforeAnyRequest) {
    const auto answer = engine::GetText("http://" + std::string(20000, 'a') + "/");
    EXPECT_FALSE(answer.ok);
    EXPECT_EQ(answer.status, 0);
    EXPECT_NE(answer.error.find("longer than"), std::string::npos) << answer.error;
    EXPECT_LT(answer.error.size(), 200u) << "the error line does not repeat the address";
}

// A server whose clients must send their request within a short time, with room for
// a handful of connections only, so that a flood is easily more than it holds.
class ServerUnderLoad : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ServerLimits limits;
        limits.requestTimeout = 200ms;
        limits.maxConnections = 8;
        server_ = std::make_unique<engine::TimeServer>([] { return std::string("2026-12-25/10:00:00"); }, limits);
        ASSERT_TRUE(server_->Start("127.0.0.1", 0));
    }
    engine::HttpTextResult Fresh() const {
        return engine::GetText("http://127.0.0.1:" + std::to_string(server_->Port()) + "/time");
    }
    std::vector<engine::Socket> Open(int count, const std::string& firstBytes) const {
        // The connections last as long as the returned vector, so the caller has to keep it while
        // the server should feel the load.
        std::vector<engine::Socket> open;
        for (int i = 0; i < count; ++i) {
            open.push_back(engine::LoopbackClient::Connect(server_->Port()));
            if (!firstBytes.empty()) ::send(open.back().Fd(), firstBytes.data(), firstBytes.size(), MSG_NOSIGNAL);
        }
        return open;
    }
    // Whether the server closes this connection within a few seconds.
    static bool ClosedByServer(const engine::Socket& s) {
        pollfd p{s.Fd(), POLLIN, 0};
        // No event within 5 s counts as still open. Otherwise recv gives 0 for an orderly close
        // and a negative value for a reset, while a received byte means the server answered.
        if (::poll(&p, 1, 5000) <= 0) return false;
        char byte;
        return ::recv(s.Fd(), &byte, 1, 0) <= 0;
    }

    std::unique_ptr<engine::TimeServer> server_;
};

TEST_F(ServerUnderLoad, AFreshRequestIsAnsweredPastManySlowAndIdleConnections) {
    for (const char* first : {"GET /time HTTP/1.1\r\nX-Slow: ", ""}) {
        SCOPED_TRACE(*first ? "slow" : "idle");
        // Forty connections are five times the eight allowed, and they stay open while Fresh()
        // asks.
        const auto flood = Open(40, first);
        const auto answer = Fresh();
        EXPECT_TRUE(answer.ok) << answer.error;
        EXPECT_EQ(answer.body, "2026-12-25/10:00:00");
    }
}

TEST_F(ServerUnderLoad, AConnectionThatNeverFinishesItsRequestIsClosed) {
    const auto slow = Open(1, "GET /time HTTP/1.1\r\n");
    EXPECT_TRUE(ClosedByServer(slow.front()));
}

TEST_F(ServerUnderLoad, AnOverLongRequestIsClosed) {
    const auto chatty = Open(1, "GET /time HTTP/1.1\r\nX-Long: " + std::string(20000, 'x'));
    EXPECT_TRUE(ClosedByServer(chatty.front()));
}

} // namespace
