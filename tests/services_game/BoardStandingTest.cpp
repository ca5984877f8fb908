/*
 * Checks BoardStanding::Parse, which turns a service's JSON answer into a standing or into
 * nothing, and SubmissionQueue, which keeps waiting submissions in the settings store under one
 * key. Malformed answers are refused as a whole, while overlong ones are cut to fixed limits. The
 * queue functions share that stored text, so the order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/services/BoardStanding.h"
#include "engine/store/SettingsStore.h"
#include "game/services/SubmissionQueue.h"

namespace {

using engine::BoardStanding;

TEST(BoardStanding, ReadsTheTopThePlayersPlaceAndTheEntriesAround) {
    const auto standing = BoardStanding::Parse(
        R"({"board": "level", "total": 1234,
            "top": [{"rank": 1, "player": "00000000000000aa", "name": "Ace", "score": 50}],
            "me": {"rank": 17, "score": 12},
            "around": [{"rank": 16, "player": "00000000000000bb", "name": "Bo", "score": 13},
                       {"rank": 17, "player": "00000000000000cc", "name": "Me", "score": 12}]})");
    ASSERT_TRUE(standing);
    EXPECT_EQ(standing->board, "level");
    EXPECT_EQ(standing->total, 1234);
    ASSERT_EQ(standing->top.size(), 1u);
    EXPECT_EQ(standing->top[0].name, "Ace");
    ASSERT_TRUE(standing->me);
    EXPECT_EQ(standing->me->rank, 17);
    // The "me" object carries no player, which reads as an empty string; a row of "top" without
    // one is refused.
    EXPECT_EQ(standing->me->player, "");
    EXPECT_EQ(standing->around.size(), 2u);
}

TEST(BoardStanding, NobodysPlaceAndAnEmptyBoardRead) {
    const auto standing = BoardStanding::Parse(R"({"board": "coins", "total": 0, "top": [], "me": null, "around": []})");
    ASSERT_TRUE(standing);
    EXPECT_TRUE(standing->top.empty());
    // A null "me" is a valid answer for a player without a place and must not refuse the whole
    // board.
    EXPECT_FALSE(standing->me);
}

struct Refused {
    const char* name;
    const char* json;
};

void PrintTo(const Refused& c, std::ostream* out) { *out << c.name; }

class BoardStandingRefusal : public ::testing::TestWithParam<Refused> {};

// A service that answers something else gives no board: the screen stays local.
TEST_P(BoardStandingRefusal, GivesNoBoard) { EXPECT_FALSE(BoardStanding::Parse(GetParam().json)); }

// The name becomes the test's suffix, so it has to be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Answers, BoardStandingRefusal,
    ::testing::Values(Refused{"NotJson", "<html>"}, Refused{"AList", "[]"}, Refused{"NoBoard", R"({"top": []})"},
                      Refused{"TopNotAList", R"({"board": "level", "top": {}})"},
                      Refused{"RankZero", R"({"board": "level", "top": [{"rank": 0, "player": "a", "score": 1}]})"},
                      Refused{"ScoreAsText", R"({"board": "level", "top": [{"rank": 1, "player": "a", "score": "1"}]})"},
                      Refused{"NoPlayer", R"({"board": "level", "top": [{"rank": 1, "score": 1}]})"},
                      Refused{"MeWithoutRank", R"({"board": "level", "me": {"score": 1}})"}),
    [](const ::testing::TestParamInfo<Refused>& info) { return info.param.name; });

TEST(BoardStanding, AHostileServiceCannotMakeRowsOrNamesEndless) {
    std::string rows;
    // Ranks count from 1 because a rank of 0 would refuse the answer before the limits matter. 300
    // rows with names of 500 characters must be cut to kMaxRows rows and 64 characters, not
    // refused.
    for (int i = 1; i <= 300; ++i)
        rows += std::string(i > 1 ? "," : "") + R"({"rank": )" + std::to_string(i) + R"(, "player": "p", "name": ")" +
                std::string(500, 'n') + R"(", "score": 1})";
    const auto standing = BoardStanding::Parse(R"({"board": "level", "top": [)" + rows + "]}");
    ASSERT_TRUE(standing);
    EXPECT_EQ(standing->top.size(), BoardStanding::kMaxRows);
    EXPECT_EQ(standing->top[0].name.size(), 64u);
}

TEST(SubmissionQueue, AQueueThatCannotBeReadIsLeftAsItIs) {
    auto& store = engine::SettingsStore::Current();
    store.SetString(brawler::SubmissionQueue::QUEUE_KEY, "{broken");
    // Add must not write here: storing a fresh queue over text it cannot read would destroy
    // whatever entries it held.
    brawler::SubmissionQueue::Add({"a", "{}"});
    EXPECT_EQ(store.GetString(brawler::SubmissionQueue::QUEUE_KEY), "{broken");
    EXPECT_TRUE(brawler::SubmissionQueue::All().empty());
}

TEST(SubmissionQueue, KeepsOrderQueuesAnIdOnceAndMovesARefusedOneBack) {
    using brawler::SubmissionQueue;
    // Traced as id and body: a1, b2; the second "a" is ignored and its body with it; ToBack gives
    // b2, a1; Replace changes b in place to b3, a1.
    SubmissionQueue::Add({"a", "1"});
    SubmissionQueue::Add({"b", "2"});
    SubmissionQueue::Add({"a", "again"});
    SubmissionQueue::ToBack("a");
    SubmissionQueue::Replace({"b", "3"});
    const auto items = SubmissionQueue::All();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].id, "b");
    EXPECT_EQ(items[0].body, "3");
    EXPECT_EQ(items[1].id, "a");
    EXPECT_EQ(items[1].body, "1");
    SubmissionQueue::Remove("b");
    EXPECT_EQ(SubmissionQueue::All().size(), 1u);
}

} // namespace
