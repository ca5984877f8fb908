#pragma once
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/net/HttpService.h"
#include "service/BoardStore.h"
#include "service/RateLimiter.h"
#include "service/SubmissionVerdict.h"
#include "service/SubmissionWorkers.h"

namespace service {

// What one client may ask of the game service.
struct ServiceLimits {
    std::size_t submitBodyBytes = 256 * 1024;
    std::size_t otherBodyBytes = 4 * 1024;
    std::size_t maxJsonDepth = 64;
    double submitsPerMinute = 10; // per player
    double requestsPerMinute = 60; // per address, every /v1 request
    // Threads playing submissions back, and the submissions each may hold waiting;
    // beyond that a submission is answered 503. Half the cores leave the rest to the
    // server's thread, the store and the machine.
    std::size_t verifiers = std::clamp<std::size_t>(std::thread::hardware_concurrency() / 2, 1, 8);
    std::size_t verifierQueue = 32;
};

// The game service's API under /v1: sign-in, renaming, the shared boards and the
// submission of replayed runs. Nothing from a client is believed before it is
// checked: the JSON's size and depth, every field's type and range, the token
// against its stored hash, and a run's result against the replay that claims it.
// Behind the time server a submission is played back on a worker thread and answered
// when it is judged, while the server's thread goes on answering everything else;
// the store is used by one thread at a time.
class GameService final : public engine::HttpService {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    GameService(std::shared_ptr<BoardStore> store, SubmissionCheck check, ServiceLimits limits = {},
                Clock clock = &std::chrono::steady_clock::now);

    std::size_t BodyLimit(const engine::HttpRequest& head) const override;
    // Every request whole, a submission judged before it returns.
    std::optional<engine::HttpAnswer> Answer(const engine::HttpRequest& request) override;
    // A submission: checked at once, then judged on a worker thread.
    bool AnswerLater(const engine::HttpRequest& request, const Reply& reply) override;

private:
    // A submission that passed every check but its replay's.
    struct Pending {
        std::string player;
        std::string id;
        std::string replay;
    };
    using Routed = std::variant<engine::HttpAnswer, Pending>;

    // The answer, or the submission left to judge; store failures become answers.
    Routed Take(const engine::HttpRequest& request, const std::string& path);
    Routed Route(const engine::HttpRequest& request, const std::string& path);
    engine::HttpAnswer SignIn(const engine::HttpRequest& request);
    engine::HttpAnswer Rename(const engine::HttpRequest& request);
    Routed Submit(const engine::HttpRequest& request);
    // Plays the replay back (without holding the store) and records an accepted one.
    engine::HttpAnswer Judge(const Pending& submission);
    engine::HttpAnswer Boards(const engine::HttpRequest& request, Board board);
    // The player the request's Authorization header proves, nothing when it proves none.
    std::optional<PlayerRecord> Authorize(const engine::HttpRequest& request);
    // The body as a JSON object; an empty body is an empty object.
    std::optional<nlohmann::json> BodyObject(const engine::HttpRequest& request) const;
    nlohmann::json Entries(const std::vector<BoardEntry>& entries) const;

    std::shared_ptr<BoardStore> store_;
    SubmissionCheck check_;
    ServiceLimits limits_;
    Clock clock_;
    RateLimiter perAddress_;
    RateLimiter perPlayer_;
    std::mutex storeLock_; // the store and the rate limiters
    // Last, so that it goes first: no job outlives what it uses.
    std::unique_ptr<SubmissionWorkers> workers_;
};

} // namespace service
