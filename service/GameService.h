#pragma once
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/net/HttpService.h"
#include "service/BoardStore.h"
#include "service/RateLimiter.h"
#include "service/SubmissionVerdict.h"

namespace service {

// What one client may ask of the game service.
struct ServiceLimits {
    std::size_t submitBodyBytes = 256 * 1024;
    std::size_t otherBodyBytes = 4 * 1024;
    std::size_t maxJsonDepth = 64;
    double submitsPerMinute = 10; // per player
    double requestsPerMinute = 60; // per address, every /v1 request
};

// The game service's API under /v1: sign-in, renaming, the shared boards and the
// submission of replayed runs. Nothing from a client is believed before it is
// checked: the JSON's size and depth, every field's type and range, the token
// against its stored hash, and a run's result against the replay that claims it.
class GameService final : public engine::HttpService {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    GameService(std::shared_ptr<BoardStore> store, SubmissionCheck check, ServiceLimits limits = {},
                Clock clock = &std::chrono::steady_clock::now);

    std::size_t BodyLimit(const engine::HttpRequest& head) const override;
    std::optional<engine::HttpAnswer> Answer(const engine::HttpRequest& request) override;

private:
    engine::HttpAnswer Route(const engine::HttpRequest& request, const std::string& path);
    engine::HttpAnswer SignIn(const engine::HttpRequest& request);
    engine::HttpAnswer Rename(const engine::HttpRequest& request);
    engine::HttpAnswer Submit(const engine::HttpRequest& request);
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
};

} // namespace service
