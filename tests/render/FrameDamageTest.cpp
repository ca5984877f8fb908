#include <algorithm>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/FrameDamage.h"

namespace {

using engine::FrameDamage;
using Box = FrameDamage::Box;

std::vector<FrameDamage::Signature> Frame(const std::vector<int>& hashes, Box box = {0, 0, 16, 16}) {
    std::vector<FrameDamage::Signature> out;
    for (const int h : hashes) out.push_back({std::uint64_t(h), box});
    return out;
}

// The length of the longest common subsequence, the most a diff can match.
int LongestCommon(const std::vector<int>& a, const std::vector<int>& b) {
    std::vector<std::vector<int>> t(a.size() + 1, std::vector<int>(b.size() + 1, 0));
    for (std::size_t i = 1; i <= a.size(); ++i)
        for (std::size_t j = 1; j <= b.size(); ++j)
            t[i][j] = a[i - 1] == b[j - 1] ? t[i - 1][j - 1] + 1 : std::max(t[i - 1][j], t[i][j - 1]);
    return t[a.size()][b.size()];
}

// Matched commands pair up in order with equal hashes: as many as can be when the
// frames differ in length, else those that stand in the same place.
TEST(FrameDamage, MatchesAsManyCommandsAsCanBeInOrder) {
    std::mt19937 random(11);
    FrameDamage damage(256, 256);
    std::vector<Box> rects;
    for (int round = 0; round < 400; ++round) {
        const auto sequence = [&] {
            std::vector<int> s(std::size_t(random() % 14));
            for (int& v : s) v = int(random() % 5); // few values: many ways to match
            return s;
        };
        const std::vector<int> a = sequence(), b = sequence();
        const auto last = Frame(a), next = Frame(b);
        ASSERT_TRUE(damage.Find(last, next, 64, rects));
        std::vector<int> left, right;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (damage.LastMatched()[i]) left.push_back(a[i]);
        for (std::size_t i = 0; i < b.size(); ++i)
            if (damage.NextMatched()[i]) right.push_back(b[i]);
        EXPECT_EQ(left, right) << "round " << round;
        if (a.size() != b.size()) {
            EXPECT_EQ(int(left.size()), LongestCommon(a, b)) << "round " << round;
        } else {
            // As many as before: matched place by place.
            for (std::size_t i = 0; i < a.size(); ++i)
                EXPECT_EQ(damage.LastMatched()[i] != 0, a[i] == b[i]) << "round " << round << " at " << i;
        }
    }
}

TEST(FrameDamage, GivesUpPastTheEditsAllowed) {
    FrameDamage damage(256, 256);
    std::vector<Box> rects;
    // Two commands go and three come.
    EXPECT_TRUE(damage.Find(Frame({1, 2, 3, 4}), Frame({1, 5, 6, 7, 4}), 5, rects));
    EXPECT_FALSE(damage.Find(Frame({1, 2, 3, 4}), Frame({1, 5, 6, 7, 4}), 4, rects));
}

// The damage is the unmatched commands' boxes in whole tiles, apart where they lie
// apart, one rectangle where runs of tiles stack.
TEST(FrameDamage, DamageIsTheUnmatchedBoxesInTiles) {
    FrameDamage damage(256, 128);
    std::vector<FrameDamage::Signature> last{{1, {0, 0, 256, 128}}, {2, {5, 5, 20, 40}}, {3, {200, 10, 210, 12}}};
    std::vector<FrameDamage::Signature> next{{1, {0, 0, 256, 128}}, {4, {6, 5, 21, 40}}, {3, {200, 10, 210, 12}},
                                             {5, {240, 100, 300, 300}}, {6, {}}};
    std::vector<Box> rects;
    ASSERT_TRUE(damage.Find(last, next, 8, rects));
    std::sort(rects.begin(), rects.end(), [](const Box& a, const Box& b) { return a.x0 < b.x0; });
    const std::vector<Box> want{{0, 0, 32, 48}, {240, 96, 256, 128}};
    EXPECT_EQ(rects, want);
    ASSERT_TRUE(damage.Find(last, last, 0, rects));
    EXPECT_TRUE(rects.empty());
}

TEST(FrameDamage, EncloseTakesInWhatItTouchesUntilStable) {
    // The second box reaches the third only once the first has grown over it.
    std::vector<Box> rects{{0, 0, 16, 16}};
    const std::vector<Box> wholes{{40, 0, 60, 10}, {10, 10, 30, 20}, {25, 18, 45, 30}, {100, 100, 110, 110}};
    FrameDamage::Enclose(rects, wholes);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0], (Box{0, 0, 60, 30}));
}

} // namespace
