// The game service behind the real time server: bodies read by their length, and
// refused by it before they are read.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <latch>
#include <string>
#include <thread>

#include "ServiceFixture.h"
#include "engine/net/LoopbackClient.h"
#include "engine/net/TimeServer.h"

namespace service_test {
namespace {

using namespace std::chrono_literals;

std::string Request(const std::string& method, const std::string& path, const std::string& body,
                    const std::string& extra = "") {
    // The extra text must end each of its header lines with CRLF, because Content-Length follows
    // it directly. The length is always the body's true size; tests that need a wrong one write
    // the request by hand.
    return method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n" + extra +
           "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

class ServiceOverHttp : public ::testing::Test {
protected:
    void SetUp() override {
        // The cases share this folder name within a process, so each relies on TearDown having
        // removed the previous boards.
        folder_ = std::filesystem::temp_directory_path() / ("brawler-service-http-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        std::string error;
        store_ = service::BoardStore::Open("sqlite:" + (folder_ / "boards.db").string(), error);
        ASSERT_TRUE(store_) << error;
        Serve(&JudgeByProof);
    }
    // A fresh server on the same store, its service judging with this check.
    void Serve(service::SubmissionCheck check, service::ServiceLimits serviceLimits = {}) {
        // The old server is stopped before its replacement is built, while the store stays open,
        // so players and scores carry over.
        server_.reset();
        engine::ServerLimits limits;
        // Kept short so that the case of a body that never comes ends quickly.
        limits.bodyTimeout = 300ms;
        server_ = std::make_unique<engine::TimeServer>([] { return std::string("2027-01-03/04:00:00"); }, limits);
        server_->Mount(std::make_shared<service::GameService>(store_, std::move(check), serviceLimits));
        // Port 0 lets the system choose a free port, which Exchange then asks the server for.
        ASSERT_TRUE(server_->Start("127.0.0.1", 0));
    }
    void TearDown() override {
        server_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    std::string Exchange(const std::string& text) const {
        // Opens a new connection for each exchange, so separate threads can call this at the same
        // time.
        const engine::Socket s = engine::LoopbackClient::Connect(server_->Port());
        EXPECT_TRUE(engine::LoopbackClient::SendAll(s, text));
        return engine::LoopbackClient::ReadAll(s, 5000);
    }
    // A new player's Authorization header line.
    std::string SignedIn() const {
        const std::string answer = Exchange(Request("POST", "/v1/signin", "{}"));
        // The body starts four characters after the start of the blank line that ends the headers.
        const auto body = nlohmann::json::parse(answer.substr(answer.find("\r\n\r\n") + 4));
        return "Authorization: Bearer " + body.at("player").get<std::string>() + "." +
               body.at("token").get<std::string>() + "\r\n";
    }

    std::filesystem::path folder_;
    std::shared_ptr<service::BoardStore> store_;
    std::unique_ptr<engine::TimeServer> server_;
};

TEST_F(ServiceOverHttp, ABodyArrivingInPiecesIsReadWhole) {
    const engine::Socket s = engine::LoopbackClient::Connect(server_->Port());
    const std::string request = Request("POST", "/v1/signin", R"({"name": "Split"})");
    // Four characters pass the blank line and two more go into the body, so the first piece
    // carries all the headers and just the opening brace and quote.
    const std::size_t cut = request.find("\r\n\r\n") + 6;
    ASSERT_TRUE(engine::LoopbackClient::SendAll(s, request.substr(0, cut)));
    // The pause gives the server time to read the first piece on its own before the rest arrives.
    std::this_thread::sleep_for(20ms);
    ASSERT_TRUE(engine::LoopbackClient::SendAll(s, request.substr(cut)));
    const std::string answer = engine::LoopbackClient::ReadAll(s, 5000);
    ASSERT_EQ(answer.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << answer;
    EXPECT_NE(answer.find("Content-Type: application/json\r\n"), std::string::npos);
    const auto body = nlohmann::json::parse(answer.substr(answer.find("\r\n\r\n") + 4));
    EXPECT_EQ(body["name"], "Split");
}

TEST_F(ServiceOverHttp, BodiesBeyondTheirLimitAreRefusedUnread) {
    // The first three lengths are one byte over their limits: 256 * 1024 = 262144 for a
    // submission, 4096 for a sign-in and 0 for a path that takes no body. The others give no
    // usable length: a chunked body, a number with a letter in it, and two that disagree. No body
    // follows any of these heads, so an answer shows that the server decided from the headers
    // alone.
    const struct {
        std::string head;
        std::string status;
    } cases[] = {
        {"POST /v1/submit HTTP/1.1\r\nContent-Length: 262145\r\n\r\n", "HTTP/1.1 413 "},
        {"POST /v1/signin HTTP/1.1\r\nContent-Length: 4097\r\n\r\n", "HTTP/1.1 413 "},
        {"POST /time HTTP/1.1\r\nContent-Length: 1\r\n\r\n", "HTTP/1.1 413 "},
        {"POST /v1/signin HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", "HTTP/1.1 411 "},
        {"POST /v1/signin HTTP/1.1\r\nContent-Length: 12x\r\n\r\n", "HTTP/1.1 400 "},
        {"POST /v1/signin HTTP/1.1\r\nContent-Length: 2\r\nContent-Length: 3\r\n\r\n", "HTTP/1.1 400 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.head);
        const std::string answer = Exchange(c.head);
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        EXPECT_EQ(answer.rfind(c.status, 0), 0u) << answer;
    }
    EXPECT_NE(Exchange(cases[0].head).find(R"({"error":"body too large: at most 262144 bytes"})"), std::string::npos);
}

TEST_F(ServiceOverHttp, AClientSendingItsTooLargeBodyAnywayReadsTheRefusal) {
    const engine::Socket s = engine::LoopbackClient::Connect(server_->Port());
    // At 600 KiB this is more than twice the submission limit, so much of it is still to be sent
    // when the server can already refuse.
    const std::string body(600 * 1024, 'x');
    // The send may fail part way once the server has answered; the answer must still arrive.
    engine::LoopbackClient::SendAll(s, Request("POST", "/v1/submit", body));
    const std::string answer = engine::LoopbackClient::ReadAll(s, 5000);
    EXPECT_EQ(answer.rfind("HTTP/1.1 413 ", 0), 0u) << answer.substr(0, 200);
}

TEST_F(ServiceOverHttp, ABodyThatNeverComesIsGivenUp) {
    // Only 4 of the 100 promised bytes are sent. After the 300 ms body timeout the server closes
    // the connection without an answer, so nothing is read.
    EXPECT_EQ(Exchange("POST /v1/signin HTTP/1.1\r\nContent-Length: 100\r\n\r\n{\"na"), "");
}

TEST_F(ServiceOverHttp, TheTimeIsStillServed) {
    const std::string answer = Exchange("GET /time HTTP/1.1\r\n\r\n");
    EXPECT_EQ(answer.rfind("HTTP/1.1 200 OK\r\n", 0), 0u);
    // The time is 19 characters long and must be the very end of the answer.
    EXPECT_EQ(answer.substr(answer.size() - 19), "2027-01-03/04:00:00");
}

// A check that stops in the middle of playing a replay until the test lets it go on.
struct HeldCheck {
    // Latches work once and must not be counted below zero, so one HeldCheck can judge a single
    // submission.
    std::latch playing{1};
    std::latch release{1};
    service::SubmissionVerdict operator()(const std::string& replay) {
        // The order matters: the test is told that judging has begun before this thread blocks, or
        // it would wait for ever.
        playing.count_down();
        release.wait();
        return JudgeByProof(replay);
    }
};

TEST_F(ServiceOverHttp, BoardsAndSignInsAreAnsweredWhileASubmissionIsPlayedBack) {
    // A latch can be neither copied nor moved, so the check is held by a shared pointer, which the
    // copyable lambda passed to Serve captures.
    const auto held = std::make_shared<HeldCheck>();
    Serve([held](const std::string& replay) { return (*held)(replay); });
    const std::string auth = SignedIn();
    std::string submitted;
    std::thread submitter([&] { submitted = Exchange(Request("POST", "/v1/submit", LevelRun(true, 1, 27).dump(), auth)); });
    // From here the submission is known to be inside the judge, so the requests below overlap with
    // it without any sleeping.
    held->playing.wait();
    const std::string board = Exchange(Request("GET", "/v1/boards/level", ""));
    EXPECT_EQ(board.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << board;
    // The held run is not on the board yet; it counts only once its verdict is in.
    EXPECT_NE(board.find(R"("total":0)"), std::string::npos) << board;
    EXPECT_FALSE(SignedIn().empty());
    // The judge must be released before the join, since the submitter waits for an answer that
    // depends on it.
    held->release.count_down();
    submitter.join();
    EXPECT_EQ(submitted.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << submitted;
    // The names stand in alphabetical order because nlohmann::json sorts object keys by default.
    EXPECT_NE(submitted.find(R"("boards":{"coins":27,"endless":0,"level":1})"), std::string::npos) << submitted;
    EXPECT_EQ(store_->Total(service::Board::Level), 1);
}

TEST_F(ServiceOverHttp, ASubmissionFindingEveryVerifierBusyIsToldWhenToComeBack) {
    const auto held = std::make_shared<HeldCheck>();
    service::ServiceLimits limits;
    // With one verifier and no queue, the held submission takes all the room there is, and the
    // next one has to be turned away at once.
    limits.verifiers = 1;
    limits.verifierQueue = 0;
    Serve([held](const std::string& replay) { return (*held)(replay); }, limits);
    const std::string auth = SignedIn();
    std::string first;
    std::thread submitter([&] { first = Exchange(Request("POST", "/v1/submit", LevelRun(true, 1, 5).dump(), auth)); });
    held->playing.wait();
    // This run is refused before it reaches the judge. If it got there it would count the playing
    // latch down a second time, which HeldCheck does not allow.
    const std::string busy = Exchange(Request("POST", "/v1/submit", LevelRun(true, 2, 5).dump(), auth));
    EXPECT_EQ(busy.rfind("HTTP/1.1 503 ", 0), 0u) << busy;
    EXPECT_NE(busy.find("Retry-After: 5\r\n"), std::string::npos) << busy;
    EXPECT_NE(busy.find(R"({"error":"the service is busy playing runs back: try again in 5 s"})"), std::string::npos);
    held->release.count_down();
    submitter.join();
    // The run that was already being judged is unaffected by the refusal of the other and finishes
    // normally.
    EXPECT_EQ(first.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << first;
}

} // namespace
} // namespace service_test
