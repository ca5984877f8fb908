#include "engine/net/ServerConnection.h"

#include <poll.h>
#include <sys/socket.h>

#include <cerrno>

namespace engine {
namespace {

// Bytes of a file read at a time while it is sent.
constexpr std::size_t kFileChunk = 64 * 1024;

} // namespace

ServerConnection::ServerConnection(Socket socket, SteadyClock::time_point requestDeadline, std::size_t maxRequestBytes,
                                   std::string peer, std::uint64_t id)
    : socket_(std::move(socket)), accepted_(SteadyClock::now()), deadline_(requestDeadline),
      maxRequestBytes_(maxRequestBytes), peer_(std::move(peer)), id_(id) {}

// A waiting connection asks for nothing: poll still tells when the client is gone.
short ServerConnection::Events() const {
    if (waiting_) return 0;
    return reading_ ? POLLIN : POLLOUT;
}

void ServerConnection::Wait(bool withBody, SteadyClock::time_point deadline) {
    reading_ = false;
    waiting_ = true;
    withBody_ = withBody;
    deadline_ = deadline;
}

ServerConnection::Step ServerConnection::Read() {
    char chunk[2048];
    for (;;) {
        const ssize_t n = ::recv(socket_.Fd(), chunk, sizeof chunk, 0);
        if (n == 0) return Step::Done;
        if (n < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? Step::More : Step::Done;
        if (headWhole_) {
            // Bytes beyond the head before the server asked for a body wait in body_;
            // more than the expected length is cut off by TakeBody.
            body_.append(chunk, std::size_t(n));
            if (bodyLength_ && body_.size() >= *bodyLength_) return TakeBody();
            if (!bodyLength_ && body_.size() > maxRequestBytes_) return Step::Done;
            continue;
        }
        head_.append(chunk, std::size_t(n));
        const std::size_t end = head_.find("\r\n\r\n");
        if (end != std::string::npos) {
            body_ = head_.substr(end + 4);
            head_.resize(end + 2);
            headWhole_ = true;
            return Step::Request;
        }
        if (head_.size() > maxRequestBytes_) return Step::Done;
    }
}

bool ServerConnection::ExpectBody(std::size_t length, SteadyClock::time_point deadline) {
    bodyLength_ = length;
    deadline_ = deadline;
    if (body_.size() < length) return false;
    body_.resize(length);
    return true;
}

ServerConnection::Step ServerConnection::TakeBody() {
    body_.resize(*bodyLength_);
    return Step::Request;
}

void ServerConnection::Answer(const HttpAnswer& answer, bool withBody, SteadyClock::time_point stallDeadline) {
    reading_ = false;
    waiting_ = false;
    deadline_ = stallDeadline;
    out_ = answer.Head();
    sent_ = 0;
    if (!withBody) return;
    if (answer.file.empty()) {
        out_ += answer.body;
        return;
    }
    file_.emplace(answer.file, std::ios::binary);
    fileLeft_ = *file_ ? answer.length : 0;
}

// Moves the next piece of the file into the send buffer; false when the file cannot
// be read as far as its length said.
bool ServerConnection::Refill() {
    out_.resize(std::size_t(std::min<std::uintmax_t>(kFileChunk, fileLeft_)));
    sent_ = 0;
    file_->read(out_.data(), std::streamsize(out_.size()));
    if (file_->gcount() != std::streamsize(out_.size())) return false;
    fileLeft_ -= out_.size();
    return true;
}

ServerConnection::Step ServerConnection::Write(std::chrono::milliseconds stallTimeout) {
    for (;;) {
        if (sent_ == out_.size()) {
            if (fileLeft_ == 0) return Step::Done;
            if (!Refill()) return Step::Done;
        }
        const ssize_t n = ::send(socket_.Fd(), out_.data() + sent_, out_.size() - sent_, MSG_NOSIGNAL);
        if (n < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? Step::More : Step::Done;
        sent_ += std::size_t(n);
        deadline_ = SteadyClock::now() + stallTimeout;
    }
}

} // namespace engine
