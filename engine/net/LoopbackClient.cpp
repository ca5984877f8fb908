#include "engine/net/LoopbackClient.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <cstdint>

namespace engine {

Socket LoopbackClient::Connect(int port) {
    Socket s(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(std::uint16_t(port));
    if (::connect(s.Fd(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return {};
    return s;
}

bool LoopbackClient::SendAll(const Socket& socket, const std::string& text) {
    for (std::size_t sent = 0; sent < text.size();) {
        // send may take only part of the text, so the loop goes on from what was sent.
        // MSG_NOSIGNAL turns a closed peer into an error return instead of a SIGPIPE.
        const ssize_t n = ::send(socket.Fd(), text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += std::size_t(n);
    }
    return true;
}

std::string LoopbackClient::ReadAll(const Socket& socket, int quietMs) {
    std::string text;
    char chunk[8192];
    pollfd p{socket.Fd(), POLLIN, 0};
    // The wait starts anew for each chunk, so quietMs bounds silence, not the total time.
    while (::poll(&p, 1, quietMs) > 0) {
        const ssize_t n = ::recv(socket.Fd(), chunk, sizeof chunk, 0);
        if (n <= 0) break;
        text.append(chunk, std::size_t(n));
    }
    return text;
}

} // namespace engine
