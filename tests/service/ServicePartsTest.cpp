// The game service's parts on their own: the in-memory board, the rate limits, the
// bounded JSON, the secrets, the verified progress, the workers that play submissions
// back and the child processes they play them in.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <latch>
#include <mutex>
#include <string>
#include <vector>

#include "engine/net/Socket.h"
#include "service/BoardIndex.h"
#include "service/BoundedJson.h"
#include "service/PlayerProgress.h"
#include "service/RateLimiter.h"
#include "service/ForkedCheck.h"
#include "service/Secrets.h"
#include "service/SubmissionWorkers.h"

namespace {

using namespace std::chrono_literals;

// Players 1 and 3 tie at 50, so the third argument, the arrival order, decides: 1 arrived first
// and ranks second, 3 ranks third. Setting a player again replaces the old entry, which is why the
// size stays at 4 after player 1 moves up.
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
    // Range takes a first rank, counted from 1, and a number of entries. The order is now 1, 2, 3,
    // 4 with 80, 70, 50, 10, so two entries from rank 2 are players 2 and 3.
    EXPECT_EQ(board.Range(2, 2), (Entries{{2, 70}, {3, 50}}));
    // A count that runs past the end is cut short, while a start past the last rank or at 0 gives
    // an empty list instead of being moved into range.
    EXPECT_EQ(board.Range(4, 10), (Entries{{4, 10}}));
    EXPECT_TRUE(board.Range(5, 1).empty());
    EXPECT_TRUE(board.Range(0, 1).empty());
    EXPECT_FALSE(board.Find(9));
}

// With a rate of 60 and a burst of 3, one take comes back per second. Take gives 0 when it grants
// and a positive number when it refuses; the refusal is 1 both with a whole second and with half a
// second still to wait.
TEST(RateLimiter, ABucketEmptiesAndRefillsAtItsRate) {
    service::RateLimiter limiter(60, 3);
    // The time is an argument of Take, so the test moves the clock by hand and never sleeps.
    const auto start = std::chrono::steady_clock::time_point(1h);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(limiter.Take("a", start), 0);
    EXPECT_EQ(limiter.Take("a", start), 1);
    // Each key has a bucket of its own: a being empty must not hold up b.
    EXPECT_EQ(limiter.Take("b", start), 0);
    // Half a take has come back, which is not enough. The refusal must not use up that half, or
    // the take at one second would be refused as well.
    EXPECT_EQ(limiter.Take("a", start + 500ms), 1);
    EXPECT_EQ(limiter.Take("a", start + 1s), 0);
    EXPECT_EQ(limiter.Take("a", start + 1s), 1);
}

// A long quiet spell refills a bucket to its burst and no further: a client that
// waited an hour still gets only the burst at once.
TEST(RateLimiter, AQuietHourRefillsTheBurstAndNoMore) {
    // At 60 a minute an hour would bring 3600 takes if nothing capped the bucket at its burst of
    // 3.
    service::RateLimiter limiter(60, 3);
    const auto start = std::chrono::steady_clock::time_point(1h);
    for (int i = 0; i < 3; ++i) ASSERT_EQ(limiter.Take("a", start), 0);
    const auto later = start + 1h;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(limiter.Take("a", later), 0) << i;
    EXPECT_EQ(limiter.Take("a", later), 1);
}

TEST(RateLimiter, AFullTableDropsOnlyFullBuckets) {
    // The third argument holds the table to two buckets, and a burst of 1 means a single take
    // empties one. A full bucket can be dropped because a fresh one would be just as full;
    // dropping a spent one would hand its client a new burst.
    service::RateLimiter limiter(60, 1, 2);
    const auto start = std::chrono::steady_clock::time_point(1h);
    EXPECT_EQ(limiter.Take("a", start), 0);
    EXPECT_EQ(limiter.Take("b", start), 0);
    EXPECT_GT(limiter.Take("c", start), 0); // a and b are both spent: no room yet
    EXPECT_EQ(limiter.Take("c", start + 1s), 0); // a refilled and made room
    // The new bucket for c counts from its first take, so its burst of 1 is already gone.
    EXPECT_GT(limiter.Take("c", start + 1s), 0);
}

// The limit is 3. Object, array, object is exactly 3 deep and parses, and four arrays are refused.
// Brackets inside a string do not count, even after an escaped quote, which a scanner that ended
// the string there would get wrong. Cut-off and empty texts give no value.
TEST(BoundedJson, RefusesNestingBeyondItsDepth) {
    const struct {
        std::string text;
        bool parsed;
    } cases[] = {{R"({"a":[1,{"b":2}]})", true}, {R"([[[[1]]]])", false}, {R"({"a":"[[[[[[[["})", true},
                 {R"({"a":"\"[[[[[[["})", true},  {R"({"a":)", false},    {"", false}};
    for (const auto& c : cases) EXPECT_EQ(service::BoundedJson::Parse(c.text, 3).has_value(), c.parsed) << c.text;
}

TEST(Secrets, HashesAndRandomValues) {
    // This is the well-known SHA-256 test value for abc; the comparison also fixes the output as
    // lowercase hex.
    EXPECT_EQ(service::Secrets::Sha256Hex("abc"), "ba7636373b41d9e2f21ad155e806639ad2ece9a3b7841b1c721466f4d865d212");
    // The argument counts bytes, and each byte becomes two hex digits: 32 gives 64 characters.
    const std::string a = service::Secrets::RandomHex(32), b = service::Secrets::RandomHex(32);
    EXPECT_EQ(a.size(), 64u);
    EXPECT_NE(a, b);
    EXPECT_TRUE(service::Secrets::SameText(a, a));
    EXPECT_FALSE(service::Secrets::SameText(a, b));
    // Texts of different length, here 64 and 63 characters, compare as different.
    EXPECT_FALSE(service::Secrets::SameText(a, a.substr(1)));
}

// The verdict fields run accepted, reason, endless, won, level, wave, coins. Wins on levels 1 and
// 3 give a level score of 1, since level 2 is missing, and the coins add up to 5 + 5 + 2 = 12.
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
    // Level 2 is won on the restored copy, so a score of 3 proves that the early win on level 3
    // went through the JSON too.
    filled.Apply({true, "", false, true, 2, 0, 0});
    EXPECT_EQ(filled.Score(service::Board::Level), 3); // the gap closed: 3 was kept
    // A cut-off text, a value that is no object, a level of the wrong type and an object with
    // missing fields are each refused rather than filled with defaults.
    for (const char* broken : {"{", "[]", R"({"level":"x","ahead":[],"wave":0,"coins":0})", R"({"level":1})"})
        EXPECT_FALSE(service::PlayerProgress::FromJson(broken)) << broken;
}

// Two keys whose jobs run on different threads of these workers.
std::pair<std::string, std::string> KeysOnTwoLanes(const service::SubmissionWorkers& workers) {
    // The key grows by one letter until it lands on another lane than a. The workers need at least
    // two threads, since with one the loop would never end.
    std::string other = "b";
    while (workers.LaneOf(other) == workers.LaneOf("a")) other += "b";
    return {"a", other};
}

TEST(SubmissionWorkers, AKeysJobsRunInOrderWhileOtherKeysGoOnBeside) {
    // The jobs hold references to these, so they are declared before the workers and destroyed
    // after them.
    std::latch started(1), release(1);
    std::promise<void> otherRan, lastRan;
    std::mutex lock;
    std::vector<std::string> ran;
    // Jobs on two threads append to the same list, hence the lock.
    const auto note = [&](const std::string& what) {
        const std::lock_guard hold(lock);
        ran.push_back(what);
    };
    service::SubmissionWorkers workers(2, 8);
    const auto [a, b] = KeysOnTwoLanes(workers);
    ASSERT_TRUE(workers.Post(a, [&] {
        started.count_down();
        release.wait();
        note("a1");
    }));
    ASSERT_TRUE(workers.Post(a, [&] { note("a2"); }));
    ASSERT_TRUE(workers.Post(a, [&] {
        note("a3");
        lastRan.set_value();
    }));
    // Once this returns, a1 is running and blocks its lane until the release. If b1 still runs, it
    // did not queue behind a, and the final order b1, a1, a2, a3 is fixed rather than a matter of
    // timing.
    started.wait();
    ASSERT_TRUE(workers.Post(b, [&] {
        note("b1");
        otherRan.set_value();
    }));
    // Waits that end as soon as the job has run; the long bound only keeps a broken
    // build from hanging the suite.
    ASSERT_EQ(otherRan.get_future().wait_for(60s), std::future_status::ready) << "b waited for a's blocked job";
    release.count_down();
    ASSERT_EQ(lastRan.get_future().wait_for(60s), std::future_status::ready);
    const std::lock_guard hold(lock);
    EXPECT_EQ(ran, (std::vector<std::string>{"b1", "a1", "a2", "a3"}));
}

TEST(SubmissionWorkers, AFullQueueTakesNoMore) {
    std::latch started(1), release(1);
    service::SubmissionWorkers workers(1, 2);
    ASSERT_TRUE(workers.Post("p", [&] {
        started.count_down();
        release.wait();
    }));
    // The first job must have left the queue before it is filled; while still waiting it could
    // take one of the two places and make a later Post fail too early.
    started.wait();
    EXPECT_TRUE(workers.Post("p", [] {}));
    EXPECT_TRUE(workers.Post("q", [] {}));
    // The jobs of p and q fill both places of the single worker, so a third is refused at once
    // instead of blocking the caller.
    EXPECT_FALSE(workers.Post("r", [] {}));
    release.count_down();
}

TEST(ForkedCheck, TheChildsVerdictReachesTheServiceWhole) {
    service::SubmissionVerdict endless;
    endless.accepted = true;
    endless.endless = true;
    endless.wave = 12;
    endless.coins = 81;
    service::SubmissionVerdict level;
    level.accepted = true;
    level.won = true;
    level.level = 3;
    level.coins = 27;
    service::SubmissionVerdict refused;
    // The quotation marks check that the text crosses between the processes unaltered.
    refused.reason = "the replay claims \"win\" but plays back to a loss";
    for (const service::SubmissionVerdict& v : {endless, level, refused}) {
        const auto check = service::ForkedCheck::Wrap([v](const std::string&) { return v; }, 60s);
        const service::SubmissionVerdict got = check("{}");
        EXPECT_EQ(got.accepted, v.accepted);
        EXPECT_EQ(got.reason, v.reason);
        EXPECT_EQ(got.endless, v.endless);
        EXPECT_EQ(got.won, v.won);
        EXPECT_EQ(got.level, v.level);
        EXPECT_EQ(got.wave, v.wave);
        EXPECT_EQ(got.coins, v.coins);
    }
}

// Each run counts in the child's copy of memory, which starts from the parent's 0. So the coins
// are 1 three times, where runs inside this process would give 1, 2, 3, and the parent's counter
// stays 0.
TEST(ForkedCheck, WhatTheVerifierChangesStaysInItsChild) {
    int played = 0;
    const auto check = service::ForkedCheck::Wrap(
        [&played](const std::string& replay) {
            ++played;
            service::SubmissionVerdict v;
            v.accepted = replay == "run";
            v.coins = played;
            return v;
        },
        60s);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(check("run").coins, 1);
    EXPECT_EQ(played, 0);
}

// A connection the service closes must end for its client at once, and another
// worker's verdict pipe must not wait for this child's end.
TEST(ForkedCheck, TheChildHoldsNoneOfTheServicesSocketsOrPipes) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const engine::Socket readEnd(ends[0]), writeEnd(ends[1]);
    // O_CLOEXEC acts on exec and not on fork, so the flag alone does not close this file in a
    // forked child.
    const int file = ::open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(file, 0);
    const engine::Socket fileHeld(file);
    const auto check = service::ForkedCheck::Wrap(
        [&](const std::string&) {
            service::SubmissionVerdict v;
            // F_GETFD answers -1 for a descriptor that is not open. The findings travel back in
            // the level and wave numbers, because a check failing inside the child would not be
            // recorded in this process.
            v.level = ::fcntl(readEnd.Fd(), F_GETFD) == -1 && ::fcntl(writeEnd.Fd(), F_GETFD) == -1;
            v.wave = ::fcntl(fileHeld.Fd(), F_GETFD) != -1; // files the game may keep open stay
            return v;
        },
        60s);
    const service::SubmissionVerdict got = check("{}");
    EXPECT_EQ(got.level, 1);
    EXPECT_EQ(got.wave, 1);
}

TEST(ForkedCheck, AVerifierThatFailsRefusesOnlyItsRun) {
    const struct {
        const char* what;
        service::SubmissionCheck check;
        std::string reason;
        // The long limit applies to the rows that give none; the hanging one sets 50 ms.
        std::chrono::milliseconds limit = 60s;
    } cases[] = {
        {"throws", [](const std::string&) -> service::SubmissionVerdict { throw std::runtime_error("bad"); },
         "the replay cannot be read"},
        {"is killed",
         [](const std::string&) {
             ::raise(SIGKILL);
             // Never reached, as SIGKILL cannot be caught; it gives the lambda its return type.
             return service::SubmissionVerdict{};
         },
         "the replay cannot be played back"},
        {"exits early",
         [](const std::string&) {
             ::_exit(3);
             return service::SubmissionVerdict{};
         },
         "the replay cannot be played back"},
        // It never ends, so the limit is reached however fast the machine is.
        {"hangs",
         [](const std::string&) {
             // pause returns after a handled signal, so the loop keeps the child hanging.
             for (;;) ::pause();
             return service::SubmissionVerdict{};
         },
         "the replay takes too long to play back", 50ms},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const service::SubmissionVerdict got = service::ForkedCheck::Wrap(c.check, c.limit)("{}");
        EXPECT_FALSE(got.accepted);
        EXPECT_EQ(got.reason, c.reason);
    }
}

} // namespace
