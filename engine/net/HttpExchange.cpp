/*
 * Carries one request over a non-blocking TCP socket. Connect must succeed first, because it
 * leaves the open socket that Send and Receive work on. All their socket waits go through Ready,
 * which picks the nearer time limit and turns the outcome into error text. The deadline is set in
 * the constructor, so time spent before Connect counts against it too.
 */
#include "engine/net/HttpExchange.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

// How often a wait looks at the cancel flag.
constexpr std::chrono::milliseconds kCancelSlice{50};

// Ready also covers a socket in error or hung up, since poll reports those as events; the socket
// call that follows finds out which it is.
enum class Wait { Ready, TimedOut, Cancelled, Failed };

// Waits for the descriptor to be ready for `events` until `until`, looking at the
// cancel flag every slice.
Wait WaitFor(int fd, short events, SteadyClock::time_point until, const std::atomic<bool>* cancel) {
    for (;;) {
        if (cancel && cancel->load()) return Wait::Cancelled;
        const auto now = SteadyClock::now();
        if (now >= until) return Wait::TimedOut;
        const auto slice = std::min<SteadyClock::duration>(until - now, kCancelSlice);
        pollfd p{fd, events, 0};
        // Rounding up matters at the end of a wait: 0.4 ms left would become 0, and poll would
        // return at once and spin until the time is up.
        const int ms = int(std::chrono::ceil<std::chrono::milliseconds>(slice).count());
        const int n = ::poll(&p, 1, ms);
        // An interrupted poll goes round again; the end time is fixed, so interruptions do not
        // lengthen the wait.
        if (n < 0 && errno != EINTR) return Wait::Failed;
        if (n > 0) return Wait::Ready;
    }
}

} // namespace

// The limits are kept by reference and the flag by pointer, so both must outlive the exchange. A
// null flag means the request cannot be cancelled.
HttpExchange::HttpExchange(const HttpLimits& limits, const std::atomic<bool>* cancel)
    : limits_(limits), cancel_(cancel), deadline_(SteadyClock::now() + limits.totalTimeout) {}

// The name lookup is the one step no deadline bounds (the resolver keeps its own);
// the caller never waits for it past the request's deadline.
bool HttpExchange::Connect(const HttpAddress& address, std::string& error) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    std::string host = address.host;
    // The resolver takes an IPv6 literal without its brackets: "[::1]" becomes "::1". The host
    // must not be empty, as front() reads its first character.
    if (host.front() == '[') host = host.substr(1, host.size() - 2);
    addrinfo* found = nullptr;
    const int rc = ::getaddrinfo(host.c_str(), std::to_string(address.port).c_str(), &hints, &found);
    if (rc != 0) {
        error = std::string("cannot resolve the host: ") + ::gai_strerror(rc);
        return false;
    }
    const std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> owned(found, &::freeaddrinfo);
    // This text stands only if no attempt leaves a more exact reason; otherwise the last failure's
    // reason is returned.
    error = "no address of the host answered";
    for (const addrinfo* a = found; a; a = a->ai_next)
        if (TryConnect(*a, error)) return true;
    return false;
}

bool HttpExchange::Send(const std::string& request, std::string& error) {
    std::size_t sent = 0;
    while (sent < request.size()) {
        if (!Ready(POLLOUT, limits_.readTimeout, error)) return false;
        // send may take only part of the request, so the loop goes on from the count sent so far.
        // MSG_NOSIGNAL makes a connection closed by the peer an error here instead of a SIGPIPE,
        // which by default ends the process.
        const ssize_t n = ::send(socket_.Fd(), request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno != EAGAIN && errno != EINTR) {
            error = std::string("cannot send the request: ") + std::strerror(errno);
            return false;
        }
        if (n > 0) sent += std::size_t(n);
    }
    return true;
}

bool HttpExchange::Receive(std::string& into, std::size_t cap, const std::function<bool(const std::string&)>& done,
                           bool& tooLarge, std::string& error) {
    char chunk[4096];
    while (!done(into)) {
        if (!Ready(POLLIN, limits_.readTimeout, error)) return false;
        const ssize_t n = ::recv(socket_.Fd(), chunk, sizeof chunk, 0);
        // A close by the peer counts as success even if done has not been met, so the caller must
        // check that the answer is whole.
        if (n == 0) return true;
        if (n < 0) {
            if (errno == EAGAIN || errno == EINTR) continue;
            error = std::string("connection lost: ") + std::strerror(errno);
            return false;
        }
        into.append(chunk, std::size_t(n));
        if (done(into)) return true;
        if (into.size() > cap) {
            // The error text is left untouched here; tooLarge is what tells the caller the reason.
            tooLarge = true;
            return false;
        }
    }
    return true;
}

bool HttpExchange::TryConnect(const addrinfo& a, std::string& error) {
    Socket s(::socket(a.ai_family, a.ai_socktype | SOCK_CLOEXEC, a.ai_protocol));
    if (!s.Valid() || !s.SetNonBlocking()) return false;
    // EINPROGRESS is the usual result on a non-blocking socket: the connection is still being
    // made, and the wait below sees it through.
    if (::connect(s.Fd(), a.ai_addr, a.ai_addrlen) != 0 && errno != EINPROGRESS) {
        error = std::string("cannot connect: ") + std::strerror(errno);
        return false;
    }
    socket_ = std::move(s);
    if (!Ready(POLLOUT, limits_.connectTimeout, error)) return false;
    // Becoming writable only means the attempt has ended; SO_ERROR tells whether it succeeded.
    int failure = 0;
    socklen_t length = sizeof failure;
    if (::getsockopt(socket_.Fd(), SOL_SOCKET, SO_ERROR, &failure, &length) != 0 || failure != 0) {
        error = std::string("cannot connect: ") + std::strerror(failure ? failure : errno);
        socket_.Close();
        return false;
    }
    return true;
}

bool HttpExchange::Ready(short events, std::chrono::milliseconds timeout, std::string& error) {
    const auto own = SteadyClock::now() + timeout;
    // With a timeout of 5 s and 2 s left of the request, the wait ends after 2 s and the message
    // blames the whole answer, not this step.
    switch (WaitFor(socket_.Fd(), events, std::min(own, deadline_), cancel_)) {
    case Wait::Ready:
        return true;
    case Wait::Cancelled:
        error = "request cancelled";
        return false;
    case Wait::TimedOut:
        error = own < deadline_ ? "timed out waiting for the service" : "answer took too long";
        return false;
    case Wait::Failed:
        break;
    }
    error = std::string("cannot wait for the service: ") + std::strerror(errno);
    return false;
}

} // namespace engine
