/*
 * Runs a private redis-server as a child process. The constructor picks a free loopback port,
 * spawns the server on it and polls until a connection succeeds, trying another port when the
 * child exits early. pid_ and ready_ carry the state: pid_ is above zero only while there is a
 * child to stop and wait for, and Stop() resets both.
 */
#include "service/LocalRedis.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/net/LoopbackClient.h"
#include "engine/net/Socket.h"

extern char** environ;

namespace service {
namespace {

// Binding to port 0 lets the kernel choose a free port, which getsockname then reads back. Returns
// 0 when either call fails, and the constructor counts that as a used-up attempt.
int FreeLoopbackPort() {
    engine::Socket s(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(s.Fd(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(s.Fd(), reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return 0;
    return ntohs(address.sin_port);
}

} // namespace

bool LocalRedis::Installed() {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "/usr/bin:/bin");
    std::string folder;
    while (std::getline(folders, folder, ':'))
        if (!folder.empty() && ::access((std::filesystem::path(folder) / "redis-server").c_str(), X_OK) == 0)
            return true;
    return false;
}

LocalRedis::LocalRedis() {
    if (!Installed()) return;
    // A port found free may be taken before redis-server binds it: try a few.
    for (int attempt = 0; attempt < 5 && !ready_; ++attempt) {
        port_ = FreeLoopbackPort();
        if (port_ == 0) continue;
        std::vector<std::string> args{"redis-server", "--port", std::to_string(port_), "--bind", "127.0.0.1",
                                      "--save", "", "--appendonly", "no", "--daemonize", "no", "--loglevel", "warning"};
        std::vector<char*> argv;
        // argv points into the strings of args, so args must stay unchanged and alive until the
        // spawn returns.
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        // Its start-up banner would only clutter the test output.
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const int spawned = ::posix_spawnp(&pid_, "redis-server", &quiet, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&quiet);
        // A failed spawn has nothing to do with the port, so no further attempt is made.
        if (spawned != 0) {
            pid_ = -1;
            return;
        }
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!ready_ && std::chrono::steady_clock::now() < giveUp) {
            int status = 0;
            // WNOHANG makes this a poll: it returns the pid only once the child has exited, which
            // also reaps it, so pid_ must be cleared and not waited for again.
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1; // it exited: the port was taken
                break;
            }
            ready_ = engine::LoopbackClient::Connect(port_).Valid();
            if (!ready_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (!ready_) Stop();
    }
}

LocalRedis::~LocalRedis() { Stop(); }

void LocalRedis::Stop() {
    // Makes a second call harmless, and keeps kill() from getting 0 or -1, which would signal a
    // whole group of processes.
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    ready_ = false;
}

} // namespace service
