/*
 * Checks how a skeleton file becomes SkeletonData, and how animation curves are shaped. The tests
 * start from the shared figure's JSON and read it both as a parsed document and as text, since the
 * two ways must agree on good input and on the field blamed for bad input. The table of faults
 * breaks one value at a time in a fresh copy of that JSON. The cache test changes the process-wide
 * resource root and figure cache, so it has to put both back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "anim/AnimFixture.h"
#include "engine/anim/Curve.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/AssetError.h"
#include "engine/core/JsonCursor.h"
#include "engine/core/Resources.h"
#include "support/TestNames.h"

using anim_test::Figure;
using anim_test::FigureJson;
using engine::Curve;
using engine::SkeletonData;

namespace {

TEST(SkeletonData, ReadsTheFigure) {
    const auto& data = *Figure();
    EXPECT_EQ(data.Name(), "Figure");
    ASSERT_EQ(data.Bones().size(), 4u);
    // Parents are held as indices into the same list, not as names.
    EXPECT_EQ(data.Bones()[2].parent, 1);
    EXPECT_FLOAT_EQ(data.Bones()[1].length, 1.6f);
    EXPECT_FLOAT_EQ(data.Bones()[1].scaleX, 1.0f);
    EXPECT_EQ(data.Slots()[1].bone, 3);
    EXPECT_EQ(data.AttachmentName(data.Slots()[1].attachment), "fists");
    EXPECT_EQ(data.Skins().size(), 2u);
    const auto names = data.AnimationNames();
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_EQ(names.size(), 10u);
    ASSERT_NE(data.FindAnimation("multi"), nullptr);
    EXPECT_EQ(data.FindAnimation("none"), nullptr);
    const auto& events = data.FindAnimation("multi")->Events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].name, "a") << "events are sorted by time";
    EXPECT_EQ(events[2].name, "c");
    EXPECT_EQ(data.FindAnimation("lin")->BoneTimelines()[0].bone, 1) << "timelines hold bone indices";
}

TEST(SkeletonData, DurationDefaultsToTheLastKey) {
    auto json = FigureJson();
    // No duration is given, so it comes from the keys: the last turn is at 0.75 and the event at
    // 0.5, and the later one wins.
    json["animations"]["free"] = {{"bones", {{"arm", {{"rotate", {{{"time", 0.0}}, {{"time", 0.75}, {"value", 5}}}}}}}},
                                  {"events", {{{"time", 0.5}, {"name", "x"}}}}};
    EXPECT_FLOAT_EQ(SkeletonData::FromJson(json, "Free.json")->FindAnimation("free")->Duration(), 0.75f);
    // Read from text, the bone keys are only read when the animation is first asked for.
    EXPECT_FLOAT_EQ(SkeletonData::FromText(json.dump(), "Free.json")->FindAnimation("free")->Duration(), 0.75f);
}

// One fault: the value at the pointer is replaced in a sound figure. A pointer to a key that does
// not exist adds it, which is how unknown slots and bones get into the file.
struct BadCase {
    const char* what;
    const char* pointer; // JSON pointer of the value replaced
    nlohmann::json value;
    const char* field;   // field named by the error
};

// GoogleTest finds this by its name and the argument's type, and uses it to print the parameter of
// a failing case.
void PrintTo(const BadCase& c, std::ostream* out) { *out << c.what << " at '" << c.pointer << "'"; }

class MalformedSkeleton : public ::testing::TestWithParam<BadCase> {};

TEST_P(MalformedSkeleton, ErrorNamesFileAndField) {
    const BadCase& c = GetParam();
    auto json = FigureJson();
    json[nlohmann::json::json_pointer(c.pointer)] = c.value;
    try {
        SkeletonData::FromJson(json, "Skeletons/Bad.json");
        // FAIL leaves the test at once, so the reading from text below is tried only when the
        // parsed document was refused.
        FAIL() << c.what << ": no error";
    } catch (const engine::AssetError& e) {
        EXPECT_EQ(e.File(), "Skeletons/Bad.json") << c.what;
        EXPECT_EQ(e.Field(), c.field) << c.what << ": " << e.what();
    }
    // Read from the file's text, the fault is found the same way.
    const std::string text = json.dump();
    engine::JsonCursor cursor(text);
    // Reading straight through the cursor gives up with Unsupported, whatever the fault. FromText,
    // given the same text, must still end in an AssetError that names the field.
    EXPECT_THROW(SkeletonData(cursor, "Skeletons/Bad.json"), engine::JsonCursor::Unsupported) << c.what;
    try {
        SkeletonData::FromText(text, "Skeletons/Bad.json");
        FAIL() << c.what << ": no error from the text";
    } catch (const engine::AssetError& e) {
        EXPECT_EQ(e.Field(), c.field) << c.what << ": " << e.what();
    }
}

// Pointers use slashes and errors use dots and brackets, so /bones/2/parent is blamed as
// bones[2].parent. A parent must be listed before its child: "hand" is a real bone, yet the body
// may not name it. A null counts as a missing name or time. The late event is blamed on the whole
// list, not on its element. The test names are built from `what`, so every case needs a distinct
// one.
INSTANTIATE_TEST_SUITE_P(
    SkeletonData, MalformedSkeleton,
    ::testing::Values(
        BadCase{"unknown parent", "/bones/2/parent", "tail", "bones[2].parent"},
        BadCase{"parent listed later", "/bones/1/parent", "hand", "bones[1].parent"},
        BadCase{"bone without name", "/bones/3/name", nullptr, "bones[3].name"},
        BadCase{"slot on no bone", "/slots/0/bone", "wing", "slots[0].bone"},
        BadCase{"bad colour", "/skins/default/torso/torso/color", "blue", "skins.default.torso.torso.color"},
        BadCase{"unknown attachment type", "/skins/default/torso/torso/type", "sprite", "skins.default.torso.torso.type"},
        BadCase{"stroke of one point", "/skins/default/torso/torso/points", nlohmann::json::array({{0, 0}}),
                "skins.default.torso.torso.points"},
        BadCase{"point not a pair", "/skins/default/torso/torso/points/1", "x", "skins.default.torso.torso.points[1]"},
        BadCase{"skin of an unknown slot", "/skins/red/cape", nlohmann::json::object(), "skins.red.cape"},
        BadCase{"timeline of an unknown bone", "/animations/lin/bones/tail", nlohmann::json::object(),
                "animations.lin.bones.tail"},
        BadCase{"bad curve", "/animations/lin/bones/body/rotate/0/curve", "bouncy",
                "animations.lin.bones.body.rotate[0].curve"},
        BadCase{"key without time", "/animations/lin/bones/body/rotate/1/time", nullptr,
                "animations.lin.bones.body.rotate[1].time"},
        BadCase{"key before the start", "/animations/lin/bones/body/rotate/0/time", -0.5,
                "animations.lin.bones.body.rotate[0].time"},
        BadCase{"word for a turn", "/animations/lin/bones/body/rotate/1/value", "ten",
                "animations.lin.bones.body.rotate[1].value"},
        BadCase{"curve of three numbers", "/animations/ease/bones/body/rotate/0/curve", nlohmann::json::array({0.4, 0, 1}),
                "animations.ease.bones.body.rotate[0].curve"},
        BadCase{"event after the end", "/animations/attack/events/0/time", 2.0, "animations.attack.events"},
        BadCase{"no bones", "/bones", nlohmann::json::array(), "bones"}),
    [](const ::testing::TestParamInfo<BadCase>& info) { return testing_support::NamePart(info.param.what); });

TEST(SkeletonData, LoadIsCachedByPath) {
    const auto root = std::filesystem::temp_directory_path() / "brawler_anim_cache_test";
    std::filesystem::create_directories(root / "Skeletons");
    // The stream is a temporary, so the file is flushed and closed by the end of this statement,
    // before Load reads it.
    std::ofstream(root / "Skeletons" / "Cached.json") << FigureJson().dump();
    // The root is shared by the whole process; it is remembered here and put back below for the
    // tests that follow.
    const auto previous = engine::Resources::Root();
    engine::Resources::SetRoot(root);
    SkeletonData::ClearCache();
    const auto first = SkeletonData::Load("Skeletons/Cached");
    const auto second = SkeletonData::Load("Skeletons/Cached");
    // Compares the pointers, not the contents: the second load must give the very same object.
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->Name(), "Figure");
    EXPECT_THROW(SkeletonData::Load("Skeletons/Missing"), engine::AssetError);
    SkeletonData::ClearCache();
    // The file has not changed, so a different pointer shows that clearing really made it load
    // anew.
    EXPECT_NE(SkeletonData::Load("Skeletons/Cached"), first);
    engine::Resources::SetRoot(previous);
    // Cleared again, so that no later test is given the figure from the folder about to be
    // removed.
    SkeletonData::ClearCache();
    std::filesystem::remove_all(root);
}

TEST(Curve, Shapes) {
    struct Case {
        Curve curve;
        float t, expected;
    };
    // Bezier takes two control points between (0, 0) and (1, 1). For the symmetric ease, the
    // middle of the curve has x = 0.375 * 0.42 + 0.375 * 0.58 + 0.125 = 0.5 and y = 0.375 + 0.125
    // = 0.5. A stepped curve stays at 0 until t reaches 1.
    const Case cases[] = {
        {Curve::Linear(), 0.3f, 0.3f},
        {Curve::Stepped(), 0.999f, 0.0f},
        {Curve::Stepped(), 1.0f, 1.0f},
        {Curve::Bezier(0, 0, 1, 1), 0.3f, 0.3f},          // control points on the diagonal: linear
        {Curve::Bezier(0.42f, 0, 0.58f, 1), 0.5f, 0.5f},  // symmetric ease
        {Curve::Bezier(0.42f, 0, 0.58f, 1), 0.0f, 0.0f},
        {Curve::Bezier(0.42f, 0, 0.58f, 1), 1.0f, 1.0f},
        {Curve::Bezier(0, 1, 0, 1), 0.0f, 0.0f},
        {Curve::Linear(), 1.5f, 1.0f},                     // clamped
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.t), c.expected, 1e-4f) << c.t;
    // Only the side of the diagonal is checked: easing in lags behind linear, easing out runs
    // ahead of it.
    const Curve easeIn = Curve::Bezier(0.42f, 0, 1, 1);
    EXPECT_LT(easeIn.Evaluate(0.3f), 0.3f);
    EXPECT_GT(Curve::Bezier(0, 0, 0.58f, 1).Evaluate(0.3f), 0.3f);
}

} // namespace
