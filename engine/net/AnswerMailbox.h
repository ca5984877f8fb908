#pragma once
#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/net/HttpAnswer.h"
#include "engine/net/Socket.h"

namespace engine {

// Where answers given later, from other threads, wait for the time server's thread,
// each addressed to its connection by number. Posting wakes the server's poll through
// a pipe of the mailbox's own; the mailbox is shared with whoever may still post, so
// a late answer after the server has stopped lands in a mailbox nobody reads rather
// than in a closed descriptor.
class AnswerMailbox {
public:
    // False when the pipe cannot be made.
    bool Open();
    int WakeFd() const { return wakeRead_.Fd(); }
    // Queues the answer for the connection and wakes the server; from any thread.
    void Post(std::uint64_t connection, HttpAnswer answer);
    // Wakes the server with nothing posted (to stop it).
    void Wake() const;
    // Empties the pipe and hands over what was posted, oldest first.
    std::vector<std::pair<std::uint64_t, HttpAnswer>> Take();

private:
    std::mutex lock_;
    std::vector<std::pair<std::uint64_t, HttpAnswer>> posted_;
    Socket wakeRead_;
    Socket wakeWrite_;
};

} // namespace engine
