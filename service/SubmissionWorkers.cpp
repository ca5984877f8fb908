/*
 * Each lane pairs one thread with its own queue, lock and condition variable, and a key's hash
 * picks the lane. Post and Run meet only under that lane's lock.
 */
#include "service/SubmissionWorkers.h"

#include <algorithm>

namespace service {

SubmissionWorkers::SubmissionWorkers(std::size_t threads, std::size_t queuePerThread)
    : queuePerThread_(queuePerThread) {
    // At least one lane, or LaneOf would divide by zero.
    for (std::size_t i = 0; i < std::max<std::size_t>(1, threads); ++i) {
        lanes_.push_back(std::make_unique<Lane>());
        Lane& lane = *lanes_.back();
        lane.thread = std::thread([&lane] { Run(lane); });
    }
}

SubmissionWorkers::~SubmissionWorkers() {
    for (const auto& lane : lanes_) {
        const std::lock_guard hold(lane->lock);
        lane->stopping = true;
        lane->woken.notify_one();
    }
    // Joined only after every lane is told to stop, so running jobs finish side by side.
    for (const auto& lane : lanes_) lane->thread.join();
}

std::size_t SubmissionWorkers::LaneOf(const std::string& key) const {
    return std::hash<std::string>{}(key) % lanes_.size();
}

// With a limit of 2, one running and two waiting are full: 2 + 1 > 2.
bool SubmissionWorkers::Post(const std::string& key, Job job) {
    Lane& lane = *lanes_[LaneOf(key)];
    const std::lock_guard hold(lane.lock);
    // The job a thread is running counts only when it is not idle.
    if (lane.jobs.size() + (lane.busy ? 1 : 0) > queuePerThread_) return false;
    lane.jobs.push_back(std::move(job));
    lane.woken.notify_one();
    return true;
}

void SubmissionWorkers::Run(Lane& lane) {
    for (;;) {
        Job job;
        {
            std::unique_lock hold(lane.lock);
            lane.woken.wait(hold, [&lane] { return lane.stopping || !lane.jobs.empty(); });
            if (lane.stopping) return;
            job = std::move(lane.jobs.front());
            lane.jobs.pop_front();
            lane.busy = true;
        }
        // Runs without the lock, so Post need not wait for it.
        job();
        const std::lock_guard hold(lane.lock);
        lane.busy = false;
    }
}

} // namespace service
