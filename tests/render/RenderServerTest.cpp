/*
 * Checks the renderer slot, the renderer that draws nothing, and the cache for rendered text. The
 * slot hands out a null renderer whenever nothing is installed, so callers can use the current
 * renderer without a check. The cache tests cover its two limits, entry count and bytes, which
 * both push out the entry that was used longest ago.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderServer.h"
#include "engine/render/TextCache.h"
#include "support/TestNames.h"

namespace {

using engine::NullRenderer;
using engine::RenderServer;
using engine::TextStyle;
using engine::Vec2;

// Counts what it is asked to do.
class CountingRenderer : public engine::Renderer {
public:
    void Render(const engine::DrawList&, engine::Color) override { ++frames; }
    bool SaveScreenshot(const std::string&) override { return true; }
    Vec2 MeasureText(const std::string&, const TextStyle&) override { return {1, 1}; }
    int frames = 0;
};

TEST(RenderServer, NullUntilInstalledAndAfterUninstall) {
    RenderServer::Install(nullptr);
    EXPECT_TRUE(RenderServer::Current().IsNull());
    auto counting = std::make_unique<CountingRenderer>();
    // Installing moves the ownership away, so this pointer is kept to read the counter and is used
    // only before the next install.
    const CountingRenderer* raw = counting.get();
    RenderServer::Install(std::move(counting));
    EXPECT_FALSE(RenderServer::Current().IsNull());
    RenderServer::Current().Render(engine::DrawList{}, engine::Color::Black());
    EXPECT_EQ(raw->frames, 1);
    // Besides being checked, this leaves the shared slot empty for tests that run later in the
    // same process.
    RenderServer::Install(nullptr);
    EXPECT_TRUE(RenderServer::Current().IsNull());
}

struct MeasureCase {
    std::string text;
    float size;
    Vec2 expected;
};

void PrintTo(const MeasureCase& c, std::ostream* out) {
    *out << testing_support::Quoted(c.text) << " at size " << c.size;
}

// GoogleTest accepts only letters, digits and underscores in these names and needs them unique, so
// text and size are both converted into name parts.
std::string MeasureName(const testing::TestParamInfo<MeasureCase>& info) {
    return testing_support::NamePart(info.param.text) + "Size" + testing_support::NumberPart(info.param.size);
}

class NullRendererMeasure : public testing::TestWithParam<MeasureCase> {};

TEST_P(NullRendererMeasure, ApproximatesTheBoldSans) {
    NullRenderer r;
    TextStyle style;
    style.size = GetParam().size;
    const Vec2 got = r.MeasureText(GetParam().text, style);
    EXPECT_FLOAT_EQ(got.x, GetParam().expected.x);
    EXPECT_FLOAT_EQ(got.y, GetParam().expected.y);
}

// The width is 0.56 times the size per character of the longest line, and the height is one size
// per line. The accented letter takes two bytes but counts once, so that word is 4 characters or
// 22.4 wide; the two-line text is also 22.4 wide but 20 high. Empty text has no height either.
INSTANTIATE_TEST_SUITE_P(Texts, NullRendererMeasure,
                         testing::Values(MeasureCase{"abc", 20, {0.56f * 20 * 3, 20}},
                                         MeasureCase{"", 20, {0, 0}},
                                         MeasureCase{"caf\xC3\xA9", 10, {0.56f * 10 * 4, 10}},
                                         MeasureCase{"ab\nabcd", 10, {0.56f * 10 * 4, 20}}),
                         MeasureName);

TEST(NullRenderer, DrawsNothingAndCannotScreenshot) {
    NullRenderer r;
    EXPECT_TRUE(r.IsNull());
    // The capture must exist before the call, or the error line would not be caught.
    engine::LogCapture log;
    EXPECT_FALSE(r.SaveScreenshot("/tmp/never.png"));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(r.WindowToCanvas({3, 4}), Vec2(3, 4));
}

TEST(TextCache, DropsTheLeastRecentlyUsed) {
    engine::TextCache cache(2);
    cache.Insert("a", {});
    cache.Insert("b", {});
    // A lookup also refreshes the entry, so the next insert pushes out b, although a is older.
    ASSERT_NE(cache.Find("a"), nullptr); // a is now the most recent
    cache.Insert("c", {});
    EXPECT_EQ(cache.Size(), 2u);
    EXPECT_NE(cache.Find("a"), nullptr);
    EXPECT_EQ(cache.Find("b"), nullptr);
    EXPECT_NE(cache.Find("c"), nullptr);
    // Inserting a known key replaces its entry, so nothing is evicted and the size stays at two.
    cache.Insert("c", {.texture = nullptr, .width = 7, .height = 0});
    EXPECT_EQ(cache.Size(), 2u);
    EXPECT_EQ(cache.Find("c")->width, 7);
    cache.Clear();
    EXPECT_EQ(cache.Size(), 0u);
    EXPECT_EQ(cache.Find("a"), nullptr);
}

TEST(TextCache, KeepsWithinItsByteBudget) {
    engine::TextCache cache(100, 1000); // 250 texels
    // An entry costs 4 bytes per texel: 10 * 10 * 4 = 400. Two fit into 1000, but a third would
    // make 1200, so the least recently used one goes.
    cache.Insert("a", {.texture = nullptr, .width = 10, .height = 10});
    cache.Insert("b", {.texture = nullptr, .width = 10, .height = 10});
    EXPECT_EQ(cache.Bytes(), 800u);
    ASSERT_NE(cache.Find("a"), nullptr);
    cache.Insert("c", {.texture = nullptr, .width = 10, .height = 10});
    EXPECT_EQ(cache.Find("b"), nullptr);
    EXPECT_NE(cache.Find("a"), nullptr);
    EXPECT_EQ(cache.Bytes(), 800u);
    // Replacing an entry counts its new size only; one too big for the budget stays alone.
    cache.Insert("a", {.texture = nullptr, .width = 30, .height = 30});
    // The new a takes 30 * 30 * 4 = 3600 bytes, so c is evicted and a stays although it exceeds
    // the budget.
    EXPECT_EQ(cache.Size(), 1u);
    EXPECT_EQ(cache.Bytes(), 3600u);
    EXPECT_NE(cache.Find("a"), nullptr);
}

} // namespace
