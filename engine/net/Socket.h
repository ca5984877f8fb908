#pragma once

namespace engine {

// An open socket (or pipe) descriptor, closed when the object goes. Non-blocking
// descriptors are what the time client and server wait on with poll, so that every
// wait has a deadline of their own choosing.
class Socket {
public:
    Socket() = default;
    explicit Socket(int fd) : fd_(fd) {}
    ~Socket() { Close(); }
    Socket(Socket&& other) noexcept : fd_(other.Release()) {}
    Socket& operator=(Socket&& other) noexcept;
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    int Fd() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    int Release();
    void Close();
    // False when the descriptor cannot be made non-blocking.
    bool SetNonBlocking() const;

private:
    int fd_ = -1;
};

} // namespace engine
