/*
 * Runs an HTTP server on one background thread: Start opens a listener and a mailbox, then the
 * loop polls both along with the connections and serves whichever are ready. A request is read,
 * admitted by its head, completed with its body, and then left to the service for a later answer
 * or answered on the spot. Finishing a connection leaves it in the list; removal waits until the
 * polled ones are served, so the list keeps matching the polled array. The list belongs to the
 * thread while it runs, and Stop clears it only after the join.
 */
#include "engine/net/TimeServer.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <vector>

#include "engine/net/HttpRequest.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

// The longest a poll sleeps: deadlines are looked at least this often.
constexpr int kMaxPollMs = 250;

// Tries the addresses the host resolves to, IPv4 or IPv6, and keeps the first that binds, so a
// host with both is listened to on one of them. A candidate that fails is closed by its Socket as
// the loop moves on.
Socket Listen(const std::string& host, int port) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return {};
    // Made after the check, because a failed look-up leaves no list to free.
    const std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> owned(found, &::freeaddrinfo);
    for (const addrinfo* a = found; a; a = a->ai_next) {
        Socket s(::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol));
        if (!s.Valid()) continue;
        // Only SO_REUSEADDR: sharing the port with another listener would make a
        // port already taken seem free.
        const int yes = 1;
        ::setsockopt(s.Fd(), SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        // Accept calls accept4 until it fails, which on a blocking listener would halt the whole
        // loop.
        if (::bind(s.Fd(), a->ai_addr, a->ai_addrlen) == 0 && ::listen(s.Fd(), SOMAXCONN) == 0 && s.SetNonBlocking())
            return s;
    }
    return {};
}

// The address without its port; empty for a family other than these two.
std::string PeerAddress(const sockaddr_storage& address) {
    char text[INET6_ADDRSTRLEN] = "";
    if (address.ss_family == AF_INET)
        ::inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(address).sin_addr, text, sizeof text);
    else if (address.ss_family == AF_INET6)
        ::inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(address).sin6_addr, text, sizeof text);
    return text;
}

// With port 0 the system picks the port, so the real one is asked back from the socket. It is
// stored high byte first: 8080 is the bytes 1F 90, which a little-endian machine would read as
// 36895 without ntohs.
int BoundPort(const Socket& s) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (::getsockname(s.Fd(), reinterpret_cast<sockaddr*>(&address), &length) != 0) return 0;
    if (address.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
    if (address.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
    return 0;
}

} // namespace

TimeServer::TimeServer() : TimeServer(&TimeServer::UtcNow) {}

TimeServer::TimeServer(Clock clock, ServerLimits limits) : clock_(std::move(clock)), limits_(limits) {}

// Destroying a std::thread that is still joinable ends the program, so it is joined first.
TimeServer::~TimeServer() { Stop(); }

std::string TimeServer::Format(const std::tm& moment) {
    char text[64];
    // tm counts years from 1900 and months from 0: tm_year 125 and tm_mon 0 print as 2025-01.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d/%02d:%02d:%02d", moment.tm_year + 1900, moment.tm_mon + 1,
                  moment.tm_mday, moment.tm_hour, moment.tm_min, moment.tm_sec);
    return text;
}

std::string TimeServer::UtcNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    return Format(utc);
}

bool TimeServer::ServeWeb(const std::filesystem::path& root) {
    web_.emplace(root);
    if (web_->Valid()) return true;
    // web_ stays set only for a usable folder, so AnswerFor need only ask whether it is there, and
    // "/" goes on giving the time otherwise.
    web_.reset();
    return false;
}

bool TimeServer::Start(const std::string& host, int port) {
    Stop();
    listener_ = Listen(host, port);
    mailbox_ = std::make_shared<AnswerMailbox>();
    if (!listener_.Valid() || !mailbox_->Open()) {
        listener_.Close();
        mailbox_.reset();
        return false;
    }
    port_ = BoundPort(listener_);
    stopping_ = false;
    // Started last, since the loop uses the listener, the mailbox and stopping_ from its first
    // step.
    thread_ = std::thread([this] { Loop(); });
    return true;
}

void TimeServer::Stop() {
    if (thread_.joinable()) {
        // The flag goes up before the wake, so the woken loop sees it. The mailbox exists whenever
        // the thread is joinable, which is why it is touched only in here.
        stopping_ = true;
        mailbox_->Wake();
        thread_.join();
    }
    connections_.clear();
    listener_.Close();
    // Answers still on their way land in the old mailbox, which their senders share.
    mailbox_.reset();
    port_ = 0;
}

void TimeServer::Loop() {
    std::vector<pollfd> polled;
    while (!stopping_) {
        // Slots 0 and 1 are fixed, and the connection at index n of the list sits in slot n + 2.
        // The array is built anew each round because the connections and the events they want
        // change.
        polled.assign({{mailbox_->WakeFd(), POLLIN, 0}, {listener_.Fd(), POLLIN, 0}});
        auto next = SteadyClock::now() + std::chrono::milliseconds(kMaxPollMs);
        for (const ServerConnection& c : connections_) {
            polled.push_back({c.Fd(), c.Events(), 0});
            next = std::min(next, c.Deadline());
        }
        // Rounded up: with 0.4 ms left, rounding down would give 0 and the loop would spin until
        // the deadline. A deadline already past gives a negative wait, which the clamp makes 0.
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(next - SteadyClock::now()).count();
        if (::poll(polled.data(), polled.size(), int(std::clamp<long long>(wait, 0, kMaxPollMs))) < 0 && errno != EINTR)
            break;
        // The list is polled in order and nothing leaves it before it is served.
        std::size_t i = 2;
        for (auto it = connections_.begin(); it != connections_.end(); ++it, ++i)
            if (polled[i].revents != 0) Serve(*it);
        if (polled[0].revents) DeliverLater();
        // After serving and delivery, so that what they finished goes in this round, and before
        // Accept, so that it does not count against maxConnections.
        CloseExpired();
        if (polled[1].revents) Accept();
    }
}

// Takes queued clients until accept4 has no more to give. New connections go to the end of the
// list, so the first one still reading is the oldest of those.
void TimeServer::Accept() {
    for (;;) {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        Socket client(::accept4(listener_.Fd(), reinterpret_cast<sockaddr*>(&address), &length,
                                SOCK_NONBLOCK | SOCK_CLOEXEC));
        if (!client.Valid()) {
            if (errno != EMFILE && errno != ENFILE) return;
            // Out of descriptors: the oldest dawdler makes room, or the newcomer waits.
            const auto oldest = std::find_if(connections_.begin(), connections_.end(),
                                             [](const ServerConnection& c) { return c.Reading(); });
            if (oldest == connections_.end()) return;
            connections_.erase(oldest);
            continue;
        }
        if (connections_.size() >= limits_.maxConnections) {
            const auto oldest = std::find_if(connections_.begin(), connections_.end(),
                                             [](const ServerConnection& c) { return c.Reading(); });
            if (oldest == connections_.end()) continue; // every slot is sending: the newcomer is closed
            connections_.erase(oldest);
        }
        // Ids count up from 1 and go on across Stop and Start, so a late answer cannot match a
        // newer connection.
        connections_.emplace_back(std::move(client), SteadyClock::now() + limits_.requestTimeout,
                                  limits_.maxRequestBytes, PeerAddress(address), ++lastId_);
    }
}

// Takes one ready connection as far as it will go now: read, admit, dispatch, write. An early
// return leaves it in the list for a later poll.
void TimeServer::Serve(ServerConnection& connection) {
    if (connection.Waiting()) {
        connection.Finish(); // it asked for nothing, so the client hung up or failed
        return;
    }
    if (connection.Reading()) {
        const ServerConnection::Step step = connection.Read();
        if (step == ServerConnection::Step::More) return;
        if (step == ServerConnection::Step::Done) {
            connection.Finish(); // gone, failed, or more head than it may send
            return;
        }
        auto admitted = Admit(connection.Head());
        if (auto* refused = std::get_if<HttpAnswer>(&admitted)) {
            connection.Answer(*refused, true, SteadyClock::now() + limits_.stallTimeout);
        } else {
            HttpRequest& request = std::get<HttpRequest>(admitted);
            const std::size_t length = std::size_t(request.contentLength.value_or(0));
            // When a later round brings more of the body, ExpectsBody is already true, so the body
            // is not announced again and its deadline is not set anew. The request is a local, so
            // each such round parses the head afresh.
            if (!connection.ExpectsBody() &&
                !connection.ExpectBody(length, SteadyClock::now() + limits_.bodyTimeout))
                return; // the rest of the body is still on its way
            request.body = connection.Body();
            request.peer = connection.Peer();
            Dispatch(connection, request);
            if (connection.Waiting()) return;
        }
    }
    // Reached with a new answer or with one partly sent. A new one is written at once instead of
    // waiting for another poll.
    if (connection.Write(limits_.stallTimeout) == ServerConnection::Step::Done) connection.Finish();
}

void TimeServer::Dispatch(ServerConnection& connection, HttpRequest& request) {
    const bool withBody = request.method != "HEAD";
    if (service_) {
        // The mailbox, not the server, is what a later answer holds on to.
        const HttpService::Reply reply = [mailbox = mailbox_, id = connection.Id()](HttpAnswer answer) {
            mailbox->Post(id, std::move(answer));
        };
        // A reply given before AnswerLater returns is not lost: it stays in the mailbox until this
        // same thread takes it in DeliverLater, and by then Wait has been called.
        if (service_->AnswerLater(request, reply)) {
            connection.Wait(withBody, SteadyClock::now() + limits_.laterTimeout);
            return;
        }
    }
    connection.Answer(AnswerFor(request), withBody, SteadyClock::now() + limits_.stallTimeout);
}

void TimeServer::DeliverLater() {
    for (auto& [id, answer] : mailbox_->Take()) {
        const auto waiting = std::find_if(connections_.begin(), connections_.end(), [id = id](const ServerConnection& c) {
            return c.Id() == id && c.Waiting();
        });
        if (waiting == connections_.end()) continue; // closed meanwhile: the answer has nobody to go to
        // The request is gone by now, so the connection is asked whether the body is wanted.
        waiting->Answer(answer, waiting->WantsBody(), SteadyClock::now() + limits_.stallTimeout);
        if (waiting->Write(limits_.stallTimeout) == ServerConnection::Step::Done) waiting->Finish();
    }
}

std::variant<HttpRequest, HttpAnswer> TimeServer::Admit(const std::string& head) const {
    auto request = HttpRequest::Parse(head);
    if (!request) return HttpAnswer::Text(400, "text/plain", "bad request\n");
    // Bodies come with their length only: a chunked one has no size to refuse up front.
    if (!request->transferEncoding.empty()) return HttpAnswer::Error(411, "a body needs a Content-Length");
    // Without a service the limit is 0: a request with no body passes, and one announcing a single
    // byte gets 413 before that byte is read.
    const std::size_t limit = service_ ? service_->BodyLimit(*request) : 0;
    if (request->contentLength.value_or(0) > limit)
        return HttpAnswer::Error(413, "body too large: at most " + std::to_string(limit) + " bytes");
    return std::move(*request);
}

// The order decides. The service comes before the method check, so it can take a POST that would
// get 405 here, and "/time" comes before a file of that name in the web folder.
HttpAnswer TimeServer::AnswerFor(const HttpRequest& request) {
    if (service_)
        if (auto answer = service_->Answer(request)) return std::move(*answer);
    if (request.method != "GET" && request.method != "HEAD") {
        HttpAnswer refused = HttpAnswer::Text(405, "text/plain", "only GET and HEAD\n");
        refused.headers += "Allow: GET, HEAD\r\n";
        return refused;
    }
    const std::string path = request.Path();
    if (path == "/time" || (!web_ && path == "/")) return HttpAnswer::Text(200, "text/plain", clock_());
    if (web_) return web_->Answer(request);
    return HttpAnswer::Text(404, "text/plain", "not found\n");
}

// A connection past its deadline goes: a request that did not arrive in time, an
// answer the client stopped taking, or one that is finished.
void TimeServer::CloseExpired() {
    const auto now = SteadyClock::now();
    connections_.remove_if([now](const ServerConnection& c) { return c.Deadline() <= now; });
}

} // namespace engine
