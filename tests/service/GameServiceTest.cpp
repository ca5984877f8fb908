// The game service's API, the same cases against each back end.
#include "ServiceFixture.h"

#include <hiredis/hiredis.h>

#include <map>
#include <set>
#include <thread>

#include "service/Secrets.h"

namespace service_test {
namespace {

using nlohmann::json;

class GameServiceApi : public ServiceFixture {};

// Every GameServiceApi case runs once per value here, under a name ending in Sqlite or Redis; the
// Redis runs are skipped where redis-server is not installed.
INSTANTIATE_TEST_SUITE_P(Backends, GameServiceApi, ::testing::Values(Backend::Sqlite, Backend::Redis), BackendName);

TEST_P(GameServiceApi, SignInGivesANewPlayerATokenKeptOnlyHashed) {
    const Player first = SignIn();
    const Player second = SignIn("Ace");
    EXPECT_EQ(first.id.size(), 16u);
    EXPECT_EQ(first.token.size(), 64u);
    // A player who gives no name is called after the first four characters of the id, so this name
    // needs no uniqueness of its own.
    EXPECT_EQ(first.name, "Player-" + first.id.substr(0, 4));
    EXPECT_EQ(second.name, "Ace");
    EXPECT_NE(first.id, second.id);
    EXPECT_NE(first.token, second.token);
    const auto stored = store_->FindPlayer(first.id);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->tokenHash, service::Secrets::Sha256Hex(first.token));
    // Hash and token are both 64 characters long, so this search could succeed only if the token
    // itself had been stored in place of its hash.
    EXPECT_EQ(stored->tokenHash.find(first.token), std::string::npos);
}

TEST_P(GameServiceApi, NamesAreCheckedAtSignInAndRename) {
    const Player p = SignIn();
    // The cases pin both ends of the length rule, 16 characters passing and 17 or 2 failing, and
    // refuse blanks, punctuation, non-ASCII letters and line breaks. Values that are not strings
    // are refused, not converted. The array case is spelled json::array because a braced single
    // element can collapse into the element itself.
    const struct {
        json name;
        bool valid;
    } cases[] = {{"Ace", true},          {"Mr Tarn_99-x", true},   {"sixteen_chars_ok", true}, {"ab", false},
                 {"seventeen_chars_x", false}, {"   ", false},   {"Tom;DROP", false},        {"Zoë", false},
                 {"a\nb", false},        {42, false},              {json::array({"Ace"}), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.dump());
        // Signing in creates another player with the same name just before p is renamed to it, so
        // the 200 on the rename also shows that names may be shared.
        EXPECT_EQ(Post("/v1/signin", {{"name", c.name}}).status, c.valid ? 200 : 400);
        const Reply renamed = Post("/v1/name", {{"name", c.name}}, p.Auth());
        EXPECT_EQ(renamed.status, c.valid ? 200 : 400);
        // The name is read back from the store, since a 200 alone would not show that the rename
        // was saved.
        if (c.valid) EXPECT_EQ(store_->FindPlayer(p.id)->name, c.name.get<std::string>());
        else EXPECT_TRUE(renamed.body.contains("error"));
    }
}

TEST_P(GameServiceApi, ForgedOrMalformedTokensAreRefused) {
    const Player p = SignIn();
    const Player other = SignIn();
    const std::string forged = std::string(64, 'a');
    // A valid header is "Bearer ", the 16-character id, a dot and the 64-character token. Each
    // entry breaks one part of that; the last two have a token one character too long and one of
    // the right length that is not hexadecimal.
    const std::string headers[] = {
        "",
        "Bearer " + p.id + "." + forged,        // the right player, a made-up token
        "Bearer " + p.id + "." + other.token,   // another player's token
        "Bearer " + std::string(16, '0') + "." + p.token, // an unknown player
        "Bearer " + p.id + p.token,             // no dot
        "Basic " + p.id + "." + p.token,
        "Bearer " + p.id + "." + p.token + "0",
        "Bearer " + p.id + "." + std::string(64, 'G'),
    };
    for (const std::string& auth : headers) {
        SCOPED_TRACE(auth);
        // Both bodies would be accepted under a valid header, so the 401 can come only from the
        // authorization.
        const Reply renamed = Post("/v1/name", {{"name", "Thief"}}, auth);
        EXPECT_EQ(renamed.status, 401);
        EXPECT_TRUE(renamed.body.contains("error"));
        EXPECT_EQ(Post("/v1/submit", LevelRun(true, 1, 5), auth).status, 401);
    }
    EXPECT_EQ(store_->FindPlayer(p.id)->name, p.name);
    EXPECT_EQ(store_->Total(service::Board::Level), 0);
    // The genuine header still works after all the refusals, so failed attempts do not lock the
    // player out.
    EXPECT_EQ(Post("/v1/name", {{"name", "Owner"}}, p.Auth()).status, 200);
}

TEST_P(GameServiceApi, AnAcceptedRunPutsItsScoresOnTheBoards) {
    const Player p = SignIn("Ace");
    const Reply reply = Submit(p, LevelRun(true, 1, 30), "run-1");
    ASSERT_EQ(reply.status, 200) << reply.body;
    EXPECT_EQ(reply.body, (json{{"accepted", true}, {"id", "run-1"}, {"boards", {{"level", 1}, {"endless", 0}, {"coins", 30}}}}));
    const Reply endless = Submit(p, EndlessRun(12, 40));
    ASSERT_EQ(endless.status, 200);
    // A reply carries the player's standing on all three boards, not just what this run added: the
    // endless run leaves level at 1, sets endless to 12 and brings coins to 30 + 40 = 70.
    EXPECT_EQ(endless.body["boards"], (json{{"level", 1}, {"endless", 12}, {"coins", 70}}));
    const Reply board = Board("level", "", p.Auth());
    ASSERT_EQ(board.status, 200);
    EXPECT_EQ(board.body["total"], 1);
    EXPECT_EQ(board.body["top"], json::array({{{"rank", 1}, {"player", p.id}, {"name", "Ace"}, {"score", 1}}}));
    EXPECT_EQ(board.body["me"], (json{{"rank", 1}, {"score", 1}}));
    // This request has no token: reading a board does not need one.
    EXPECT_EQ(Board("coins").body["top"][0]["score"], 70);
}

// The level score is the highest level up to which every level has been won. Wins on 2 and 4 score
// 0 while level 1 is missing, and a lost run on 1 does not fill the gap. Winning 1 joins up with
// the stored 2, giving 2; winning 3 joins up with the stored 4, giving 4; winning 2 again changes
// nothing. Wins above a gap must therefore be kept, even though they do not show yet.
TEST_P(GameServiceApi, ALevelCountsOnceEveryEarlierLevelIsVerified) {
    const Player p = SignIn();
    const struct {
        json run;
        int level;
    } steps[] = {{LevelRun(true, 2, 0), 0}, {LevelRun(true, 4, 0), 0}, {LevelRun(false, 1, 0), 0},
                 {LevelRun(true, 1, 0), 2}, {LevelRun(true, 3, 0), 4}, {LevelRun(true, 2, 0), 4}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.run.dump());
        const Reply reply = Submit(p, step.run);
        ASSERT_EQ(reply.status, 200) << reply.body;
        EXPECT_EQ(reply.body["boards"]["level"], step.level);
    }
    EXPECT_EQ(store_->Find(service::Board::Level, p.id)->score, 4);
}

TEST_P(GameServiceApi, ATamperedReplayIsRefusedAndTheBoardIsUnchanged) {
    const Player p = SignIn();
    ASSERT_EQ(Submit(p, LevelRun(true, 1, 10), "honest").status, 200);
    // Level 2 would extend the level 1 already won, so if this run slipped through, both the level
    // and the coins score below would change.
    const Reply refused = Submit(p, LevelRun(true, 2, 999999, false), "edited");
    EXPECT_EQ(refused.status, 422);
    EXPECT_EQ(refused.body["accepted"], false);
    EXPECT_EQ(refused.body["error"], "the replay does not reach the result it claims");
    EXPECT_EQ(store_->Find(service::Board::Level, p.id)->score, 1);
    EXPECT_EQ(store_->Find(service::Board::Coins, p.id)->score, 10);
    // A refused run leaves no record under its id.
    EXPECT_FALSE(store_->FindSubmission(p.id, "edited"));
    // The proof passes, but there is no "result", so JudgeByProof throws from at(). The service
    // has to turn that exception into a 422 with its own message.
    const Reply unreadable = Post("/v1/submit", {{"proof", "replays"}}, p.Auth()); // no result to judge
    EXPECT_EQ(unreadable.status, 422);
    EXPECT_EQ(unreadable.body["error"], "the replay cannot be read");
}

// The second answer must equal the first in full, and the coins must stay at 25; counting the run
// twice would give 50.
TEST_P(GameServiceApi, AResentSubmissionIsAnsweredTheSameAndCountedOnce) {
    const Player p = SignIn();
    const Player other = SignIn();
    const Reply first = Submit(p, LevelRun(true, 1, 25), "same-id");
    const Reply again = Submit(p, LevelRun(true, 1, 25), "same-id");
    EXPECT_EQ(again.status, 200);
    EXPECT_EQ(again.body, first.body);
    EXPECT_EQ(store_->Find(service::Board::Coins, p.id)->score, 25);
    // Ids are each player's own: another player's run of that id counts for them.
    EXPECT_EQ(Submit(other, LevelRun(true, 1, 5), "same-id").body["boards"]["coins"], 5);
}

TEST_P(GameServiceApi, BadSubmissionBodiesAreRefusedWithAReason) {
    const Player p = SignIn();
    // Each turn wraps the value in one more array, ending 101 deep. The body is valid JSON without
    // a "proof", so reaching the judge would give a 422; the expected 400 means it is refused
    // earlier.
    json deep = json::array();
    for (int i = 0; i < 100; ++i) deep = json::array({deep});
    // The last three bodies are good runs whose opening brace is replaced by one followed by an
    // "id", so only the id is at fault: a number, one with a space, and one of 65 characters.
    const std::string bodies[] = {"", "not json", "[1,2]", "{\"proof\":", json{{"nest", deep}}.dump(),
                                  LevelRun(true, 1, 1).dump().replace(0, 1, "{\"id\":7,"),
                                  LevelRun(true, 1, 1).dump().replace(0, 1, "{\"id\":\"has space\","),
                                  LevelRun(true, 1, 1).dump().replace(0, 1, "{\"id\":\"" + std::string(65, 'x') + "\",")};
    for (const std::string& body : bodies) {
        // The trace is cut short because the nested body and the long id would swamp a failure
        // message.
        SCOPED_TRACE(body.substr(0, 80));
        const Reply reply = Ask("POST", "/v1/submit", body, p.Auth());
        EXPECT_EQ(reply.status, 400);
        EXPECT_TRUE(reply.body.contains("error"));
    }
    EXPECT_EQ(store_->Total(service::Board::Coins), 0);
}

TEST_P(GameServiceApi, SubmissionsAreRateLimitedPerPlayer) {
    const Player p = SignIn();
    // The test clock stands still here, so no allowance comes back during the loop. No ids are
    // sent, and each run counts as a new one.
    for (int i = 0; i < 10; ++i) ASSERT_EQ(Submit(p, LevelRun(true, 1, 1)).status, 200) << i;
    const Reply limited = Submit(p, LevelRun(true, 1, 1));
    EXPECT_EQ(limited.status, 429);
    // Ten submissions a minute means one comes back every 60 / 10 = 6 seconds, which is what the
    // header tells the client.
    EXPECT_NE(limited.headers.find("Retry-After: 6\r\n"), std::string::npos) << limited.headers;
    EXPECT_TRUE(limited.body.contains("error"));
    EXPECT_EQ(Submit(SignIn(), LevelRun(true, 1, 1)).status, 200); // another player is not held back
    Later(std::chrono::seconds(6));
    EXPECT_EQ(Submit(p, LevelRun(true, 1, 1)).status, 200);
    // Ten runs before the limit and one after the wait give 11 coins; the run answered 429 added
    // nothing.
    EXPECT_EQ(store_->Find(service::Board::Coins, p.id)->score, 11);
}

TEST_P(GameServiceApi, RequestsAreRateLimitedPerAddress) {
    // The requests carry no token, so the peer address is all that tells callers apart. The clock
    // does not move, so exactly 60 pass.
    for (int i = 0; i < 60; ++i) ASSERT_EQ(Ask("GET", "/v1/boards/level", "", "", "10.0.0.1").status, 200) << i;
    const Reply limited = Ask("GET", "/v1/boards/level", "", "", "10.0.0.1");
    EXPECT_EQ(limited.status, 429);
    // At 60 requests a minute one comes back each second, hence a wait of 1.
    EXPECT_NE(limited.headers.find("Retry-After: 1\r\n"), std::string::npos);
    EXPECT_EQ(Ask("GET", "/v1/boards/level", "", "", "10.0.0.2").status, 200);
    Later(std::chrono::seconds(1));
    EXPECT_EQ(Ask("GET", "/v1/boards/level", "", "", "10.0.0.1").status, 200);
}

TEST_P(GameServiceApi, EqualScoresRankByWhoReachedThemFirst) {
    // Reached in this order: Bo 5, Cy 7, Di 5, Al 5, Ed 3.
    std::map<std::string, Player> players;
    // The suffix is needed because two-letter names are refused at sign-in; the ids lambda below
    // cuts it off again.
    for (const std::string name : {"Bo", "Cy", "Di", "Al", "Ed"}) players[name] = SignIn(name + "_x");
    const std::pair<const char*, int> reached[] = {{"Bo", 5}, {"Cy", 7}, {"Di", 5}, {"Al", 5}, {"Ed", 3}};
    // The order of these submissions is what breaks the ties, so it must stay as listed.
    for (const auto& [name, wave] : reached) ASSERT_EQ(Submit(players[name], EndlessRun(wave, 0)).status, 200);
    const Reply board = Board("endless", "?top=3&around=1", players["Al"].Auth());
    ASSERT_EQ(board.status, 200) << board.body;
    EXPECT_EQ(board.body["total"], 5);
    // Shortens each entry to name and rank, so that "Bo_x" at rank 2 becomes "Bo:2" and a whole
    // list compares in one line.
    const auto ids = [](const json& entries) {
        std::vector<std::string> names;
        for (const json& e : entries) names.push_back(e["name"].get<std::string>().substr(0, 2) + ":" +
                                                      std::to_string(e["rank"].get<int>()));
        return names;
    };
    // Cy leads with 7, then the three scores of 5 follow in the order they were reached: Bo, Di,
    // Al. Equal scores get ranks of their own, so Al is 4, not 2.
    EXPECT_EQ(ids(board.body["top"]), (std::vector<std::string>{"Cy:1", "Bo:2", "Di:3"}));
    EXPECT_EQ(board.body["me"], (json{{"rank", 4}, {"score", 5}}));
    EXPECT_EQ(ids(board.body["around"]), (std::vector<std::string>{"Di:3", "Al:4", "Ed:5"}));
    // Bo rising past Cy takes the top; the others keep their order.
    ASSERT_EQ(Submit(players["Bo"], EndlessRun(9, 0)).status, 200);
    EXPECT_EQ(ids(Board("endless", "?top=5").body["top"]),
              (std::vector<std::string>{"Bo:1", "Cy:2", "Di:3", "Al:4", "Ed:5"}));
    // Cy is at rank 2, so two places either way would start at rank 0. The window is cut off at
    // the top and holds four entries; it is not extended downwards to make five.
    EXPECT_EQ(ids(Board("endless", "?around=2", players["Cy"].Auth()).body["around"]),
              (std::vector<std::string>{"Bo:1", "Cy:2", "Di:3", "Al:4"}));
}

TEST_P(GameServiceApi, BoardQueriesAreChecked) {
    const Player p = SignIn();
    // The accepted ranges are 1 to 100 for top and 0 to 25 for around, tested at their ends and
    // just beyond. "1e2" is refused although it equals 100, and an empty value is an error, not a
    // request for the default.
    const struct {
        std::string target;
        int status;
    } cases[] = {{"/v1/boards/level", 200},          {"/v1/boards/coins?top=100&around=25", 200},
                 {"/v1/boards/endless?top=1&around=0", 200}, {"/v1/boards/level?top=0", 400},
                 {"/v1/boards/level?top=101", 400},  {"/v1/boards/level?around=26", 400},
                 {"/v1/boards/level?top=-1", 400},   {"/v1/boards/level?top=1e2", 400},
                 {"/v1/boards/level?top=", 400},     {"/v1/boards/duel", 404},
                 {"/v1/boards/", 404},               {"/v1/nothing", 404}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        const Reply reply = Ask("GET", c.target, "", p.Auth());
        EXPECT_EQ(reply.status, c.status);
        if (c.status == 200) EXPECT_EQ(reply.body["me"], nullptr); // not on the board yet
        else EXPECT_TRUE(reply.body.contains("error"));
    }
    EXPECT_EQ(Ask("POST", "/v1/boards/level").status, 405);
    EXPECT_EQ(Ask("GET", "/v1/signin").status, 405);
    // A token is optional here, but one that is sent must be valid: a bad header gives 401 and is
    // not treated as an anonymous reader.
    EXPECT_EQ(Board("level", "", "Bearer nonsense").status, 401);
}

TEST_P(GameServiceApi, PathsOutsideTheApiAreLeftToTheTimeServer) {
    // The request goes straight to the service because Answer returning nothing is the point here,
    // and Ask would turn that into an empty Reply.
    engine::HttpRequest request;
    request.method = "GET";
    // "/v1" without a closing slash is outside the API too.
    for (const char* target : {"/time", "/", "/index.html", "/v1"}) {
        request.target = target;
        EXPECT_FALSE(service_->Answer(request)) << target;
        EXPECT_EQ(service_->BodyLimit(request), 0u) << target;
    }
    request.target = "/v1/submit";
    EXPECT_EQ(service_->BodyLimit(request), 256u * 1024);
    request.target = "/v1/signin";
    EXPECT_EQ(service_->BodyLimit(request), 4096u);
}

TEST_P(GameServiceApi, TheBoardsOutliveTheStore) {
    const Player a = SignIn("Ann"), b = SignIn("Ben");
    ASSERT_EQ(Submit(a, LevelRun(true, 1, 3), "a1").status, 200);
    ASSERT_EQ(Submit(b, LevelRun(true, 1, 3), "b1").status, 200);
    // The service shares ownership of the store, so it has to go first; otherwise the old store
    // would stay open behind the new one.
    service_.reset();
    store_.reset();
    store_ = OpenStore();
    MakeService();
    // Ann and Ben both have 3 coins, so Ben's second place shows that the order of reaching a
    // score is stored as well.
    EXPECT_EQ(store_->Find(service::Board::Coins, b.id)->rank, 2);
    // The id is still known after reopening: the resent run answers 3 coins, where counting it
    // again would give 6.
    EXPECT_EQ(Submit(a, LevelRun(true, 1, 3), "a1").body["boards"]["coins"], 3);
    // Ben's level 1 was won before the reopening and level 2 after it. Only together do they make
    // a score of 2, which lifts him above Ann.
    ASSERT_EQ(Submit(b, LevelRun(true, 2, 1), "b2").status, 200);
    const Reply board = Board("level");
    EXPECT_EQ(board.body["top"][0]["name"], "Ben");
    EXPECT_EQ(board.body["top"][1]["name"], "Ann");
}

// Cases of the Redis back end alone.
class RedisOnly : public ServiceFixture {};

INSTANTIATE_TEST_SUITE_P(Backends, RedisOnly, ::testing::Values(Backend::Redis), BackendName);

TEST_P(RedisOnly, RequestsAreAnswered503UntilItIsBack) {
    const Player p = SignIn();
    redis_->Stop();
    // All three requests are made while the list is built, with Redis already stopped, and cover a
    // read, a submission and a sign-in.
    for (const Reply& reply : {Board("level"), Submit(p, LevelRun(true, 1, 1)), Post("/v1/signin", json::object())}) {
        EXPECT_EQ(reply.status, 503);
        EXPECT_EQ(reply.body["error"], "the boards are unavailable, try again later");
    }
}

// Every key carries its board's or its player's hash tag, so that Redis Cluster puts a
// board's keys in one slot and a player's in one slot.
TEST_P(RedisOnly, EveryKeyIsTaggedByItsBoardOrPlayer) {
    const Player p = SignIn();
    ASSERT_EQ(Submit(p, LevelRun(true, 1, 5), "k1").status, 200);
    // The first run fills the level and coins boards; this one is needed so that the endless board
    // has keys too.
    ASSERT_EQ(Submit(p, EndlessRun(3, 0)).status, 200);
    // A separate connection looks at the raw keys, past the store. It can list everything because
    // the server belongs to this test alone.
    std::unique_ptr<redisContext, decltype(&redisFree)> redis(redisConnect("127.0.0.1", redis_->Port()), &redisFree);
    // hiredis reports a failed connection either as a null pointer or through err, so both are
    // checked.
    ASSERT_TRUE(redis && !redis->err);
    const char* argv[] = {"KEYS", "*"};
    std::unique_ptr<redisReply, decltype(&freeReplyObject)> keys(
        static_cast<redisReply*>(redisCommandArgv(redis.get(), 2, argv, nullptr)), &freeReplyObject);
    ASSERT_TRUE(keys && keys->type == REDIS_REPLY_ARRAY);
    std::set<std::string> found;
    // KEYS returns its matches in no fixed order, so they are compared as a set.
    for (std::size_t i = 0; i < keys->elements; ++i) found.insert(keys->element[i]->str);
    const std::string player = "{player:" + p.id + "}";
    std::set<std::string> expected{player, player + ":subs"};
    for (const char* board : {"level", "endless", "coins"})
        for (const char* part : {":z", ":m", ":seq"}) expected.insert("{board:" + std::string(board) + "}" + part);
    // The sets must match exactly: two keys for the player and three for each of three boards, 11
    // in all. A store that adds a kind of key needs it listed above.
    EXPECT_EQ(found, expected);
}

// Two services on one Redis apply one player's submissions at the same moments: none
// is lost (the levels won on each add up, every coin counts) and none is doubled (an id
// both send counts once, and the player holds one place on each board).
TEST_P(RedisOnly, TwoServicesOnOneRedisNeitherLoseNorDoubleAPlayersRuns) {
    // Each service gets 80 submissions with the clock standing still, far beyond the usual limits,
    // so these are lifted.
    service::ServiceLimits unlimited;
    unlimited.submitsPerMinute = 1e9;
    unlimited.requestsPerMinute = 1e9;
    MakeService(unlimited);
    // The second service opens its own store on the same Redis, so the two can coordinate only
    // through the server. It reads the same test clock, which must not be moved while both run.
    service::GameService other(OpenStore(), &JudgeByProof, unlimited, [this] { return now_; });
    const Player p = SignIn();
    constexpr int kRuns = 40;
    const auto play = [&](service::GameService& service, int firstLevel, const std::string& name) {
        for (int i = 0; i < kRuns; ++i) {
            // Starting from 1 or 2 in steps of two, one service wins 1, 3, ... 79 and the other 2,
            // 4, ... 80. Neither half reaches far alone, so a single lost win would leave the
            // level score short of 80.
            json own = LevelRun(true, firstLevel + 2 * i, 1);
            own["id"] = name + std::to_string(i);
            EXPECT_EQ(AskOf(service, "POST", "/v1/submit", own.dump(), p.Auth()).status, 200);
            // Both services send this id, so each "both-" run must count once, whichever arrives
            // first.
            json shared = LevelRun(true, 1, 1);
            shared["id"] = "both-" + std::to_string(i);
            EXPECT_EQ(AskOf(service, "POST", "/v1/submit", shared.dump(), p.Auth()).status, 200);
        }
    };
    std::thread odd([&] { play(*service_, 1, "odd-"); });
    play(other, 2, "even-");
    // The other thread must be finished before the totals are read.
    odd.join();
    EXPECT_EQ(store_->Progress(p.id).Score(service::Board::Level), 2 * kRuns);
    // There are 40 odd, 40 even and 40 shared runs at one coin each, 120 in all; counting the
    // shared ones twice would give 160.
    EXPECT_EQ(store_->Progress(p.id).Score(service::Board::Coins), 3 * kRuns);
    // The boards are checked besides the player's progress, since both must agree after the
    // concurrent writes.
    for (const auto& [board, score] : {std::pair{service::Board::Level, 2LL * kRuns}, {service::Board::Coins, 3LL * kRuns}}) {
        EXPECT_EQ(store_->Total(board), 1);
        EXPECT_EQ(store_->Find(board, p.id)->score, score);
    }
}

} // namespace
} // namespace service_test
