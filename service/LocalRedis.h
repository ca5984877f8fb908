#pragma once
#include <sys/types.h>

#include <string>

namespace service {

// A throwaway redis-server of its own on a free loopback port, without persistence,
// for the tests and the load test; stopped (SIGTERM, then waited for) on destruction.
class LocalRedis {
public:
    // Starts one and waits until it answers; Running() says whether that worked.
    LocalRedis();
    ~LocalRedis();
    LocalRedis(const LocalRedis&) = delete;
    LocalRedis& operator=(const LocalRedis&) = delete;

    // Whether redis-server is on the PATH at all.
    static bool Installed();
    bool Running() const { return pid_ > 0 && ready_; }
    int Port() const { return port_; }
    std::string Address() const { return "redis://127.0.0.1:" + std::to_string(port_); }
    void Stop();

private:
    pid_t pid_ = -1;
    int port_ = 0;
    bool ready_ = false;
};

} // namespace service
