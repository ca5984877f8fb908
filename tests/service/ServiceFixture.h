/*
 * Runs a game service inside the test process, without a network, on whichever store the test
 * parameter picks. SetUp starts Redis if needed, opens the store and builds the service on it; the
 * helpers then turn a call such as Submit into a request that goes through Ask and AskOf to the
 * service and comes back as a parsed Reply. Replays are judged by JudgeByProof, so LevelRun and
 * EndlessRun can state any result without a fight being played. The service reads its time from
 * the fixture's clock, which stands still until Later moves it.
 */
#pragma once
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "service/BoardStore.h"
#include "service/GameService.h"
#include "service/LocalRedis.h"
#include "service/SqliteBoards.h"

namespace service_test {

// The back end a case runs against.
enum class Backend { Sqlite, Redis };

// GoogleTest adds this to the test name, where only letters, digits and underscores are allowed.
inline std::string BackendName(const ::testing::TestParamInfo<Backend>& info) {
    return info.param == Backend::Sqlite ? "Sqlite" : "Redis";
}

// A replay as the test double judges it: "proof" says whether it plays back to its
// claimed "result".
inline nlohmann::json LevelRun(bool won, int level, long long coins, bool honest = true) {
    return {{"proof", honest ? "replays" : "edited"},
            {"result", {{"mode", "level"}, {"won", won}, {"level", level}, {"coins", coins}}}};
}

inline nlohmann::json EndlessRun(int wave, long long coins) {
    // There is no "won" or "level" here; JudgeByProof falls back to false and 0 for them.
    return {{"proof", "replays"}, {"result", {{"mode", "endless"}, {"wave", wave}, {"coins", coins}}}};
}

// Stands in for the replay verifier: accepts what claims to replay, reads its result.
inline service::SubmissionVerdict JudgeByProof(const std::string& replayJson) {
    // Malformed JSON throws here, and a missing "result" throws at at() below. Neither is caught,
    // so the service has to cope with a judge that throws.
    const auto replay = nlohmann::json::parse(replayJson);
    service::SubmissionVerdict verdict;
    if (replay.value("proof", "") != "replays") {
        verdict.reason = "the replay does not reach the result it claims";
        return verdict;
    }
    const auto& result = replay.at("result");
    verdict.accepted = true;
    verdict.endless = result.value("mode", "") == "endless";
    verdict.won = result.value("won", false);
    verdict.level = result.value("level", 0);
    verdict.wave = result.value("wave", 0);
    verdict.coins = result.value("coins", 0LL);
    return verdict;
}

// A game service on a fresh store of one back end (a SQLite file in a temp folder,
// or a redis-server of the test's own), with a clock the test moves.
class ServiceFixture : public ::testing::TestWithParam<Backend> {
protected:
    // A status of 0 means the service left the request unanswered.
    struct Reply {
        int status = 0;
        nlohmann::json body;
        std::string headers;
    };
    struct Player {
        std::string id, token, name;
        std::string Auth() const { return "Bearer " + id + "." + token; }
    };

    void SetUp() override {
        // Redis must be running before OpenStore asks for its address. Skipping or failing here
        // returns from SetUp, and the test body is then not run.
        if (GetParam() == Backend::Redis) {
            if (!service::LocalRedis::Installed()) GTEST_SKIP() << "redis-server is not installed (tools/setup.sh installs it)";
            redis_ = std::make_unique<service::LocalRedis>();
            ASSERT_TRUE(redis_->Running()) << "redis-server did not start";
        }
        // The process id keeps parallel runs apart. A parameterised test name contains a slash, as
        // in "Name/Sqlite", so this is a nested path and needs create_directories.
        folder_ = std::filesystem::temp_directory_path() /
                  ("brawler-service-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        store_ = OpenStore();
        ASSERT_TRUE(store_);
        MakeService();
    }

    void TearDown() override {
        // Users go before what they use: the service, then the store, then the Redis server it
        // talks to. This also runs after a skipped SetUp, when the pointers are still null.
        service_.reset();
        store_.reset();
        redis_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    std::shared_ptr<service::BoardStore> OpenStore() {
        // Each call opens another store on the same data, which lets a test reopen the boards or
        // put a second service on them. On failure it records the error and returns null, so SetUp
        // checks the result.
        std::string error;
        const std::string address =
            GetParam() == Backend::Redis ? redis_->Address() : "sqlite:" + (folder_ / "boards.db").string();
        std::shared_ptr<service::BoardStore> store = service::BoardStore::Open(address, error);
        EXPECT_TRUE(store) << error;
        return store;
    }

    void MakeService(service::ServiceLimits limits = {}) {
        // Replaces any earlier service but keeps the store. The clock lambda holds this fixture,
        // so the service must not outlive it.
        service_ = std::make_unique<service::GameService>(store_, &JudgeByProof, limits, [this] { return now_; });
    }

    Reply Ask(const std::string& method, const std::string& target, const std::string& body = "",
              const std::string& auth = "", const std::string& peer = "127.0.0.1") {
        return AskOf(*service_, method, target, body, auth, peer);
    }
    static Reply AskOf(service::GameService& service, const std::string& method, const std::string& target,
                       const std::string& body = "", const std::string& auth = "",
                       const std::string& peer = "127.0.0.1") {
        engine::HttpRequest request;
        request.method = method;
        request.target = target;
        request.body = body;
        request.authorization = auth;
        request.peer = peer;
        const auto answer = service.Answer(request);
        if (!answer) return {};
        // With exceptions turned off, a body that is not JSON becomes a discarded value and does
        // not end the test by throwing.
        Reply reply{answer->status, nlohmann::json::parse(answer->body, nullptr, false), answer->headers};
        return reply;
    }
    Reply Post(const std::string& path, const nlohmann::json& body, const std::string& auth = "") {
        return Ask("POST", path, body.dump(), auth);
    }
    Reply Board(const std::string& board, const std::string& query = "", const std::string& auth = "") {
        return Ask("GET", "/v1/boards/" + board + query, "", auth);
    }

    Player SignIn(const std::string& name = "") {
        const Reply reply = Post("/v1/signin", name.empty() ? nlohmann::json::object() : nlohmann::json{{"name", name}});
        EXPECT_EQ(reply.status, 200) << reply.body;
        // The defaults let a failed sign-in return empty fields, so the failure is reported by the
        // check above and not by an exception.
        return {reply.body.value("player", ""), reply.body.value("token", ""), reply.body.value("name", "")};
    }
    Reply Submit(const Player& p, nlohmann::json replay, const std::string& id = "") {
        // The replay was taken by value, so the id goes into a copy. An empty id leaves the field
        // out altogether.
        if (!id.empty()) replay["id"] = id;
        return Post("/v1/submit", replay, p.Auth());
    }
    void Later(std::chrono::seconds seconds) { now_ += seconds; }

    std::unique_ptr<service::LocalRedis> redis_;
    std::filesystem::path folder_;
    std::shared_ptr<service::BoardStore> store_;
    std::unique_ptr<service::GameService> service_;
    std::chrono::steady_clock::time_point now_{std::chrono::hours(1)};
};

} // namespace service_test
