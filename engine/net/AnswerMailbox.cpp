#include "engine/net/AnswerMailbox.h"

#include <fcntl.h>
#include <unistd.h>

namespace engine {

bool AnswerMailbox::Open() {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return false;
    wakeRead_ = Socket(ends[0]);
    wakeWrite_ = Socket(ends[1]);
    return true;
}

void AnswerMailbox::Post(std::uint64_t connection, HttpAnswer answer) {
    {
        const std::lock_guard hold(lock_);
        posted_.emplace_back(connection, std::move(answer));
    }
    Wake();
}

void AnswerMailbox::Wake() const {
    // A full pipe already holds a wake-up, so a write that does not fit is no loss.
    const char wake = 1;
    [[maybe_unused]] const ssize_t n = ::write(wakeWrite_.Fd(), &wake, 1);
}

std::vector<std::pair<std::uint64_t, HttpAnswer>> AnswerMailbox::Take() {
    char drained[256];
    while (::read(wakeRead_.Fd(), drained, sizeof drained) > 0) {
    }
    const std::lock_guard hold(lock_);
    return std::exchange(posted_, {});
}

} // namespace engine
