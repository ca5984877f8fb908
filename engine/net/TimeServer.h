#pragma once
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstddef>
#include <ctime>
#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <variant>

#include "engine/net/AnswerMailbox.h"
#include "engine/net/HttpService.h"
#include "engine/net/ServerConnection.h"
#include "engine/net/Socket.h"
#include "engine/net/WebFiles.h"

namespace engine {

// How much one client may cost the time server.
struct ServerLimits {
    // From the accept to the whole request head: a client that dawdles is cut off.
    std::chrono::milliseconds requestTimeout{2000};
    // An answer the client takes nothing of for this long is given up.
    std::chrono::milliseconds stallTimeout{10000};
    // Open connections at most; a newcomer beyond it closes the oldest one that has
    // still not sent its request.
    std::size_t maxConnections = 512;
    std::size_t maxRequestBytes = 8192;
    // From the whole head to the whole body it announced.
    std::chrono::milliseconds bodyTimeout{10000};
    // From the whole request to an answer its service gives later: the connection is
    // closed when none has come by then.
    std::chrono::milliseconds laterTimeout{60000};
};

// The network time service: answers GET /time (and GET / when it serves no web
// build) with the time as plain text, "YYYY-MM-DD/hh:mm:ss" in UTC. Given a web
// build's folder it serves its files too, "/" being its page, and given a service
// (the game service) it hands that every request first, with the body its head
// announced when the service takes one that long (413 when not). One thread polls every
// connection, so slow or idle clients cost a descriptor each, never the answer to
// another; an answer the service gives later reaches its connection through a mailbox. It serves from Start until Stop (or destruction). Tests give it a clock
// and limits of their own.
class TimeServer {
public:
    using Clock = std::function<std::string()>;

    TimeServer();
    explicit TimeServer(Clock clock, ServerLimits limits = {});
    ~TimeServer();
    TimeServer(const TimeServer&) = delete;
    TimeServer& operator=(const TimeServer&) = delete;

    // Serves this folder's files beside the time (before Start); false when it is
    // not a folder.
    bool ServeWeb(const std::filesystem::path& root);
    // Hands requests to this service before the time and the files (before Start).
    void Mount(std::shared_ptr<HttpService> service) { service_ = std::move(service); }
    // Listens on host:port (port 0: any free port); false when it cannot bind.
    bool Start(const std::string& host, int port);
    int Port() const { return port_; }
    void Stop();

    // A moment in the answer's form.
    static std::string Format(const std::tm& moment);
    // The time now in UTC, in the answer's form.
    static std::string UtcNow();

private:
    void Loop();
    void Accept();
    void Serve(ServerConnection& connection);
    // Hands the whole request to the service or answers it.
    void Dispatch(ServerConnection& connection, HttpRequest& request);
    // Starts sending the answers given later to the connections still waiting for them.
    void DeliverLater();
    // The request's head when it may go on to its body, else the answer refusing it.
    std::variant<HttpRequest, HttpAnswer> Admit(const std::string& head) const;
    HttpAnswer AnswerFor(const HttpRequest& request);
    void CloseExpired();

    Clock clock_;
    ServerLimits limits_;
    std::optional<WebFiles> web_;
    std::shared_ptr<HttpService> service_;
    Socket listener_;
    std::shared_ptr<AnswerMailbox> mailbox_;
    std::list<ServerConnection> connections_;
    std::uint64_t lastId_ = 0;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
    int port_ = 0;
};

} // namespace engine
