// The game service's parts on their own: the in-memory board, the rate limits, the
// bounded JSON, the secrets and the verified progress.
#include <gtest/gtest.h>

#include <chrono>

#include "service/BoardIndex.h"
#include "service/BoundedJson.h"
#include "service/PlayerProgress.h"
#include "service/RateLimiter.h"
#include "service/Secrets.h"

namespace {

using namespace std::chrono_literals;

TEST(BoardIndex, RanksByScoreThenByArrival) {
    service::BoardIndex board;
    board.Set(1, 50, 1);
    board.Set(2, 70, 2);
    board.Set(3, 50, 3);
    board.Set(4, 10, 4);
    EXPECT_EQ(board.Find(2)->rank, 1);
    EXPECT_EQ(board.Find(1)->rank, 2);
    EXPECT_EQ(board.Find(3)->rank, 3);
    board.Set(1, 80, 5); // moves up, once
    EXPECT_EQ(board.Size(), 4);
    EXPECT_EQ(board.Find(1)->rank, 1);
    EXPECT_EQ(board.Find(1)->score, 80);
    using Entries = std::vector<std::pair<std::uint64_t, long long>>;
    EXPECT_EQ(board.Range(2, 2), (Entries{{2, 70}, {3, 50}}));
    EXPECT_EQ(board.Range(4, 10), (Entries{{4, 10}}));
    EXPECT_TRUE(board.Range(5, 1).empty());
    EXPECT_TRUE(board.Range(0, 1).empty());
    EXPECT_FALSE(board.Find(9));
}

TEST(RateLimiter, ABucketEmptiesAndRefillsAtItsRate) {
    service::RateLimiter limiter(60, 3);
    const auto start = std::chrono::steady_clock::time_point(1h);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(limiter.Take("a", start), 0);
    EXPECT_EQ(limiter.Take("a", start), 1);
    EXPECT_EQ(limiter.Take("b", start), 0);
    EXPECT_EQ(limiter.Take("a", start + 500ms), 1);
    EXPECT_EQ(limiter.Take("a", start + 1s), 0);
    EXPECT_EQ(limiter.Take("a", start + 1s), 1);
}

// A long quiet spell refills a bucket to its burst and no further: a client that
// waited an hour still gets only the burst at once.
TEST(RateLimiter, AQuietHourRefillsTheBurstAndNoMore) {
    service::RateLimiter limiter(60, 3);
    const auto start = std::chrono::steady_clock::time_point(1h);
    for (int i = 0; i < 3; ++i) ASSERT_EQ(limiter.Take("a", start), 0);
    const auto later = start + 1h;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(limiter.Take("a", later), 0) << i;
    EXPECT_EQ(limiter.Take("a", later), 1);
}

TEST(RateLimiter, AFullTableDropsOnlyFullBuckets) {
    service::RateLimiter limiter(60, 1, 2);
    const auto start = std::chrono::steady_clock::time_point(1h);
    EXPECT_EQ(limiter.Take("a", start), 0);
    EXPECT_EQ(limiter.Take("b", start), 0);
    EXPECT_GT(limiter.Take("c", start), 0); // a and b are both spent: no room yet
    EXPECT_EQ(limiter.Take("c", start + 1s), 0); // a refilled and made room
    EXPECT_GT(limiter.Take("c", start + 1s), 0);
}

TEST(BoundedJson, RefusesNestingBeyondItsDepth) {
    const struct {
        std::string text;
        bool parsed;
    } cases[] = {{R"({"a":[1,{"b":2}]})", true}, {R"([[[[1]]]])", false}, {R"({"a":"[[[[[[[["})", true},
                 {R"({"a":"\"[[[[[[["})", true},  {R"({"a":)", false},    {"", false}};
    for (const auto& c : cases) EXPECT_EQ(service::BoundedJson::Parse(c.text, 3).has_value(), c.parsed) << c.text;
}

TEST(Secrets, HashesAndRandomValues) {
    EXPECT_EQ(service::Secrets::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    const std::string a = service::Secrets::RandomHex(32), b = service::Secrets::RandomHex(32);
    EXPECT_EQ(a.size(), 64u);
    EXPECT_NE(a, b);
    EXPECT_TRUE(service::Secrets::SameText(a, a));
    EXPECT_FALSE(service::Secrets::SameText(a, b));
    EXPECT_FALSE(service::Secrets::SameText(a, a.substr(1)));
}

TEST(PlayerProgress, SurvivesItsStoredFormAndRefusesABrokenOne) {
    service::PlayerProgress progress;
    progress.Apply({true, "", false, true, 1, 0, 5});
    progress.Apply({true, "", false, true, 3, 0, 5});
    progress.Apply({true, "", true, false, 0, 17, 2});
    progress.Apply({false, "refused", true, false, 0, 99, 1000}); // refused: ignored
    const auto back = service::PlayerProgress::FromJson(progress.ToJson());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Score(service::Board::Level), 1);
    EXPECT_EQ(back->Score(service::Board::Endless), 17);
    EXPECT_EQ(back->Score(service::Board::Coins), 12);
    service::PlayerProgress filled = *back;
    filled.Apply({true, "", false, true, 2, 0, 0});
    EXPECT_EQ(filled.Score(service::Board::Level), 3); // the gap closed: 3 was kept
    for (const char* broken : {"{", "[]", R"({"level":"x","ahead":[],"wave":0,"coins":0})", R"({"level":1})"})
        EXPECT_FALSE(service::PlayerProgress::FromJson(broken)) << broken;
}

} // namespace
