/*
 * Checks the network time path from both ends: the server that gives out the time, the HTTP client
 * that fetches it, and the parser that turns the answer into a date and a second of the day.
 * Client tests run against an httplib server on its own thread, which a fixture starts on a free
 * loopback port and stops in TearDown. Address and time parsing are table driven and need no
 * network. The last part sends full calls with headers and a body, and checks that malformed ones
 * are turned down before the server sees them.
 */
#include <gtest/gtest.h>

#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/net/HttpText.h"
#include "engine/net/TimeServer.h"
#include "support/TestNames.h"
#include "game/services/NetworkTime.h"

namespace {

using brawler::NetworkTime;

TEST(TimeServer, AnswersTheTimeAsPlainText) {
    // A fixed clock in place of the real one lets the body be compared exactly.
    engine::TimeServer server([] { return std::string("2026-12-25/10:00:00"); });
    ASSERT_TRUE(server.Start("127.0.0.1", 0));
    ASSERT_GT(server.Port(), 0);
    const auto answer = engine::GetText("http://127.0.0.1:" + std::to_string(server.Port()) + "/");
    EXPECT_TRUE(answer.ok) << answer.error;
    EXPECT_EQ(answer.body, "2026-12-25/10:00:00");
}

TEST(TimeServer, TheLocalClockAnswerParses) {
    EXPECT_TRUE(NetworkTime::Parse(engine::TimeServer::UtcNow()).has_value());
}

TEST(TimeServer, APortAlreadyTakenIsRefused) {
    engine::TimeServer first;
    ASSERT_TRUE(first.Start("127.0.0.1", 0));
    // The first server is still running here, so its port is certain to be taken.
    engine::TimeServer second;
    EXPECT_FALSE(second.Start("127.0.0.1", first.Port()));
}

TEST(TimeServer, StopsEvenRightAfterStarting) {
    engine::TimeServer server;
    ASSERT_TRUE(server.Start("127.0.0.1", 0));
    server.Stop();
    EXPECT_EQ(server.Port(), 0);
}

// A misbehaving service of each kind the client must survive.
class BadService : public ::testing::Test {
protected:
    void Serve(std::function<void(httplib::Response&)> answer) {
        // The callback is copied into the route because it runs later, on the server's thread,
        // after Serve has returned.
        server_.Get("/", [answer](const httplib::Request&, httplib::Response& response) { answer(response); });
        Listen();
    }
    // On a free loopback port, once the routes are in place.
    void Listen() {
        // Binding comes before the thread starts, so the port is known to the test. The loop at
        // the end waits until the server runs, so that neither a request nor stop() comes too
        // early.
        port_ = server_.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port_, 0);
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void TearDown() override {
        // stop() makes listen_after_bind return, which lets the join finish. The thread is not
        // joinable if Listen gave up on its port check before starting it.
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }
    engine::HttpTextResult Fetch() {
        // Both limits lie below the 900 ms that the slow service sleeps, so that answer cannot
        // arrive in time.
        engine::HttpLimits limits;
        limits.readTimeout = std::chrono::milliseconds(300);
        limits.totalTimeout = std::chrono::milliseconds(600);
        return engine::GetText("http://127.0.0.1:" + std::to_string(port_) + "/", limits);
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
};

TEST_F(BadService, AnErrorStatusIsNoAnswer) {
    Serve([](httplib::Response& r) {
        r.status = 503;
        // The body is a valid time on purpose: it has to be dropped because of the status, not
        // because it fails to parse.
        r.set_content("2026-12-25/10:00:00", "text/plain");
    });
    const auto answer = Fetch();
    EXPECT_FALSE(answer.ok);
    EXPECT_EQ(answer.status, 503);
    EXPECT_TRUE(answer.body.empty());
}

TEST_F(BadService, AnEnormousBodyIsCutOff) {
    // 4 << 20 is 4,194,304 bytes, or 4 MiB.
    Serve([](httplib::Response& r) { r.set_content(std::string(4 << 20, '7'), "text/plain"); });
    const auto answer = Fetch();
    EXPECT_FALSE(answer.ok);
    EXPECT_TRUE(answer.body.empty());
    EXPECT_NE(answer.error.find("larger"), std::string::npos) << answer.error;
}

TEST_F(BadService, ASlowServiceTimesOut) {
    Serve([](httplib::Response& r) {
        std::this_thread::sleep_for(std::chrono::milliseconds(900));
        r.set_content("2026-12-25/10:00:00", "text/plain");
    });
    const auto started = std::chrono::steady_clock::now();
    const auto answer = Fetch();
    EXPECT_FALSE(answer.ok);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5)) << "bounded, not hung";
}

TEST(HttpText, AClosedPortIsNoAnswer) {
    // Nothing is expected to listen on port 1, so the connection is refused and the status stays
    // 0, with the reason in the error text.
    const auto answer = engine::GetText("http://127.0.0.1:1/");
    EXPECT_FALSE(answer.ok);
    EXPECT_EQ(answer.status, 0);
    EXPECT_FALSE(answer.error.empty());
}

// One address and the parts it should split into. Rows with ok false carry fillers in host, port
// and path, which the test returns before reading.
struct AddressCase {
    const char* url;
    bool ok;
    const char* host;
    int port;
    const char* path;
};

// GoogleTest finds PrintTo through the argument's namespace, so it has to stay in the same one as
// the struct.
void PrintTo(const AddressCase& c, std::ostream* out) { *out << "'" << c.url << "'"; }

// Test names may hold only letters, digits and underscores, so the address cannot serve as one
// unchanged.
std::string AddressName(const ::testing::TestParamInfo<AddressCase>& info) {
    return testing_support::NamePart(info.param.url);
}

class HttpAddressTest : public ::testing::TestWithParam<AddressCase> {};

TEST_P(HttpAddressTest, Parses) {
    const AddressCase& c = GetParam();
    engine::HttpAddress address;
    std::string error;
    ASSERT_EQ(engine::ParseHttpAddress(c.url, address, error), c.ok) << error;
    if (!c.ok) return;
    EXPECT_EQ(address.host, c.host);
    EXPECT_EQ(address.port, c.port);
    EXPECT_EQ(address.path, c.path);
}

// Without a port, http gives 80 and https 443; without a path, the path is "/". An IPv6 host keeps
// its brackets. 99999 is above the highest port, 65535, and 12ab does not end as a number. A space
// or line break is refused because it would break up the request line.
INSTANTIATE_TEST_SUITE_P(
    Addresses, HttpAddressTest,
    ::testing::Values(AddressCase{"http://127.0.0.1:8080/", true, "127.0.0.1", 8080, "/"},
                      AddressCase{"http://time.example", true, "time.example", 80, "/"},
                      AddressCase{"https://time.example/now", true, "time.example", 443, "/now"},
                      AddressCase{"ftp://time.example/", false, "", 0, ""},
                      AddressCase{"http://:80/", false, "", 0, ""},
                      AddressCase{"http://host:99999/", false, "", 0, ""},
                      AddressCase{"http://host:12ab/", false, "", 0, ""},
                      AddressCase{"http://[::1]:8080/now", true, "[::1]", 8080, "/now"},
                      AddressCase{"http://ti me.example/", false, "", 0, ""},
                      AddressCase{"http://time.example/a b", false, "", 0, ""},
                      AddressCase{"http://time.example/a\r\nX-Injected: 1", false, "", 0, ""}),
    AddressName);

struct TimeCase {
    const char* name;
    const char* answer;
    bool ok;
    int date;
    int seconds;
};

void PrintTo(const TimeCase& c, std::ostream* out) { *out << c.name << ": " << testing_support::Quoted(c.answer); }

class NetworkTimeTest : public ::testing::TestWithParam<TimeCase> {};

TEST_P(NetworkTimeTest, OnlyAWellFormedAnswerParses) {
    const auto t = NetworkTime::Parse(GetParam().answer);
    ASSERT_EQ(t.has_value(), GetParam().ok);
    if (!t) return;
    // The date is packed as year * 10000 + month * 100 + day, so 2026-12-25 gives 20261225 and
    // later dates compare greater.
    EXPECT_EQ(t->dateNumber, GetParam().date);
    EXPECT_EQ(t->secondsOfDay, GetParam().seconds);
}

// Seconds count from midnight: 10:00:00 is 10 * 3600 = 36000, and 23:59:59 is 82800 + 3540 + 59 =
// 86399. A closing line end is accepted, but other trailing text is not. 29 February exists in
// 2028, which divides by four, and not in 2027.
INSTANTIATE_TEST_SUITE_P(
    Answers, NetworkTimeTest,
    ::testing::Values(TimeCase{"Morning", "2026-12-25/10:00:00", true, 20261225, 36000},
                      TimeCase{"LastSecondWithLineEnd", "2026-12-25/23:59:59\r\n", true, 20261225, 86399},
                      TimeCase{"LeapDay", "2028-02-29/00:00:00", true, 20280229, 0},
                      TimeCase{"NotALeapYear", "2027-02-29/00:00:00", false, 0, 0},
                      TimeCase{"Month13", "2026-13-01/10:00:00", false, 0, 0},
                      TimeCase{"Hour24", "2026-12-25/24:00:00", false, 0, 0},
                      TimeCase{"SpaceForSlash", "2026-12-25 10:00:00", false, 0, 0},
                      TimeCase{"NoSeconds", "2026-12-25/10:00", false, 0, 0},
                      TimeCase{"Html", "<html>hello</html>", false, 0, 0}, TimeCase{"Empty", "", false, 0, 0},
                      TimeCase{"LetterInMonth", "2026-1a-25/10:00:00", false, 0, 0},
                      TimeCase{"TrailingPart", "2026-12-25/10:00:00/extra", false, 0, 0}),
    testing_support::CaseName<TimeCase>);

TEST(NetworkTime, DaysAddAcrossMonthsAndYears) {
    const auto t = NetworkTime::Parse("2026-12-30/08:00:00");
    ASSERT_TRUE(t);
    // Three days from 30 December pass the 31st and the 1st and end on 2 January. From 27 February
    // 2028 they pass the 28th and 29th and end on 1 March.
    EXPECT_EQ(t->PlusDays(3).date, "2027-01-02");
    EXPECT_EQ(t->PlusDays(3).dateNumber, 20270102);
    EXPECT_EQ(NetworkTime::Parse("2028-02-27/08:00:00")->PlusDays(3).date, "2028-03-01");
    EXPECT_LT(t->Stamp(), t->PlusDays(1).Stamp());
}

} // namespace

namespace {

// The client's requests beyond a GET: a method, headers and a body out, the status,
// body and Retry-After of any whole answer back.
class HttpCallTest : public BadService {
protected:
    void SetUp() override {
        server_.Post("/echo", [this](const httplib::Request& q, httplib::Response& r) {
            // Written on the server's thread and read by the test after Call returns. An absent
            // header adds an empty string, so the separating spaces remain.
            seen_ = q.method + " " + q.get_header_value("Authorization") + " " + q.get_header_value("Content-Type") +
                    " " + q.get_header_value("Content-Length") + " " + q.body;
            r.status = 422;
            r.set_header("Retry-After", "12");
            r.set_content(R"({"error": "no"})", "application/json");
        });
        Listen();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/echo"; }

    std::string seen_;
};

TEST_F(HttpCallTest, APostCarriesItsHeadersAndBodyAndAnErrorAnswerKeepsItsBody) {
    engine::HttpCall call{"POST", Url(), {{"Authorization", "Bearer a.b"}, {"Content-Type", "application/json"}},
                          R"({"x": 1})"};
    const auto answer = engine::Call(call);
    // The 8 is the length of {"x": 1}. The test sets no Content-Length, so the client has to add
    // it.
    EXPECT_EQ(seen_, R"(POST Bearer a.b application/json 8 {"x": 1})");
    EXPECT_FALSE(answer.ok);
    // The two flags differ here: a whole answer came back, but its status of 422 is an error.
    EXPECT_TRUE(answer.answered);
    EXPECT_EQ(answer.status, 422);
    EXPECT_EQ(answer.body, R"({"error": "no"})");
    EXPECT_EQ(answer.retryAfter, "12");
}

struct RefusedCall {
    const char* name;
    engine::HttpCall call;
};

void PrintTo(const RefusedCall& c, std::ostream* out) { *out << c.name; }

// The fixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class RefusedCallTest : public HttpCallTest, public ::testing::WithParamInterface<RefusedCall> {};

// Nothing that could end a request line early or smuggle a header is sent at all.
TEST_P(RefusedCallTest, IsRefusedBeforeAnythingIsSent) {
    engine::HttpCall call = GetParam().call;
    // The port is not known when the table below is built, so its rows leave the address empty and
    // it is filled in here.
    call.url = Url();
    const auto answer = engine::Call(call);
    EXPECT_FALSE(answer.answered);
    EXPECT_EQ(answer.status, 0);
    EXPECT_TRUE(seen_.empty());
}

// Method names are case sensitive, so "post" is not POST. Header names are not, so a lower-case
// "host" has to be caught as well. Host and Content-Length are refused even with well-formed
// values.
INSTANTIATE_TEST_SUITE_P(
    Calls, RefusedCallTest,
    ::testing::Values(RefusedCall{"LineBreakInAValue", {"POST", "", {{"Authorization", "a\r\nX-Evil: 1"}}, ""}},
                      RefusedCall{"SpaceInAName", {"POST", "", {{"Bad Name", "v"}}, ""}},
                      RefusedCall{"LowerCaseMethod", {"post", "", {}, ""}},
                      RefusedCall{"MethodWithASpace", {"POST /x", "", {}, ""}},
                      RefusedCall{"OwnContentLength", {"POST", "", {{"Content-Length", "3"}}, ""}},
                      RefusedCall{"OwnHost", {"POST", "", {{"host", "elsewhere"}}, ""}},
                      RefusedCall{"GetWithABody", {"GET", "", {}, "x"}}),
    [](const ::testing::TestParamInfo<RefusedCall>& info) { return info.param.name; });

} // namespace
