#pragma once
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace service {

// The threads that play submitted replays back, away from the server's thread. Each
// thread has a queue of its own, bounded, and a player's jobs always go to the same
// one, so one player's submissions are judged and recorded in the order they came
// while other players' go on beside them. Jobs still queued when the workers go are
// dropped unrun.
class SubmissionWorkers {
public:
    using Job = std::function<void()>;

    SubmissionWorkers(std::size_t threads, std::size_t queuePerThread);
    ~SubmissionWorkers();
    SubmissionWorkers(const SubmissionWorkers&) = delete;
    SubmissionWorkers& operator=(const SubmissionWorkers&) = delete;

    // Queues the job behind the key's earlier ones; false when that queue is full (a
    // queue of 0 holds none: a job is taken only by an idle thread).
    bool Post(const std::string& key, Job job);
    // The thread a key's jobs run on, 0 to threads − 1.
    std::size_t LaneOf(const std::string& key) const;

private:
    struct Lane {
        std::mutex lock;
        std::condition_variable woken;
        std::deque<Job> jobs;
        bool busy = false;
        bool stopping = false;
        std::thread thread;
    };
    static void Run(Lane& lane);

    std::size_t queuePerThread_;
    std::vector<std::unique_ptr<Lane>> lanes_;
};

} // namespace service
