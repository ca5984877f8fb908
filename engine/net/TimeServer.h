#pragma once
#include <atomic>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace engine {

// The network time service: answers GET / with the time of day as plain text,
// "YYYY-MM-DD/hh:mm:ss" (the machine's local calendar). It serves on its own thread
// from Start until Stop (or destruction). Tests give it a clock of their own.
class TimeServer {
public:
    using Clock = std::function<std::string()>;

    TimeServer();
    explicit TimeServer(Clock clock);
    ~TimeServer();
    TimeServer(const TimeServer&) = delete;
    TimeServer& operator=(const TimeServer&) = delete;

    // Listens on host:port (port 0: any free port); false when it cannot bind.
    bool Start(const std::string& host, int port);
    int Port() const { return port_; }
    void Stop();

    // A moment in the answer's form.
    static std::string Format(const std::tm& moment);
    // The machine's local time now, in the answer's form.
    static std::string LocalNow();

private:
    Clock clock_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<bool> finished_{false};
};

} // namespace engine
