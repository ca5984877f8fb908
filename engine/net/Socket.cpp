/*
 * Moves, gives up and closes a descriptor; -1 means that none is held, and handing over always
 * leaves it behind, so no descriptor is closed twice.
 */
#include "engine/net/Socket.h"

#include <fcntl.h>
#include <unistd.h>

#include <utility>

namespace engine {

Socket& Socket::operator=(Socket&& other) noexcept {
    if (this != &other) {
        Close();
        fd_ = other.Release();
    }
    return *this;
}

int Socket::Release() { return std::exchange(fd_, -1); }

void Socket::Close() {
    if (fd_ >= 0) ::close(std::exchange(fd_, -1));
}

bool Socket::SetNonBlocking() const {
    const int flags = ::fcntl(fd_, F_GETFL, 0);
    // F_SETFL replaces the flags, so those already set are passed back in.
    return flags >= 0 && ::fcntl(fd_, F_SETFL, flags | O_NONBLOCK) == 0;
}

} // namespace engine
