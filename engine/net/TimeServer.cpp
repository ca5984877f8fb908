#include "engine/net/TimeServer.h"

#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace engine {

TimeServer::TimeServer() : TimeServer(&TimeServer::LocalNow) {}

TimeServer::TimeServer(Clock clock) : clock_(std::move(clock)) {}

TimeServer::~TimeServer() { Stop(); }

std::string TimeServer::Format(const std::tm& moment) {
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d/%02d:%02d:%02d", moment.tm_year + 1900, moment.tm_mon + 1,
                  moment.tm_mday, moment.tm_hour, moment.tm_min, moment.tm_sec);
    return text;
}

std::string TimeServer::LocalNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    return Format(local);
}

bool TimeServer::Start(const std::string& host, int port) {
    Stop();
    server_ = std::make_unique<httplib::Server>();
    // Requests are tiny; a client that sends more or dawdles is cut off.
    server_->set_payload_max_length(1024);
    server_->set_read_timeout(3, 0);
    server_->set_write_timeout(3, 0);
    // Only SO_REUSEADDR: the library's default also shares the port with any other
    // listener, so a port already taken would seem free.
    server_->set_socket_options([](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, reinterpret_cast<const char*>(&yes), sizeof yes);
    });
    server_->Get("/", [this](const httplib::Request&, httplib::Response& response) {
        response.set_content(clock_(), "text/plain");
    });
    port_ = port == 0 ? server_->bind_to_any_port(host) : (server_->bind_to_port(host, port) ? port : -1);
    if (port_ <= 0) {
        server_.reset();
        port_ = 0;
        return false;
    }
    finished_ = false;
    thread_ = std::thread([this, server = server_.get()] {
        server->listen_after_bind();
        finished_ = true;
    });
    return true;
}

void TimeServer::Stop() {
    // A stop that comes before the accept loop has begun would be lost, and the
    // loop would then wait for ever: wait for it to begin (or to have failed).
    if (thread_.joinable())
        while (!server_->is_running() && !finished_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (server_) server_->stop();
    if (thread_.joinable()) thread_.join();
    server_.reset();
    port_ = 0;
}

} // namespace engine
