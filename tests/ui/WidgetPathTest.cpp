/*
 * Checks the slash-separated path that names an object from its outermost canvas down, and the
 * test for whether a path ends in a given tail. The first part builds a real object tree, while
 * the second runs on plain strings through a table of cases.
 */
#include "engine/ui/WidgetPath.h"

#include "support/TestNames.h"
#include "ui/UiFixture.h"

namespace ui_test {
namespace {

class WidgetPathTest : public UiFixture {};

TEST_F(WidgetPathTest, NamesTheObjectsFromTheCanvasDown) {
    engine::GameObject& scene = world().Create("Scene");
    // The canvas has a parent, so the expected paths show that names above the canvas are left
    // out.
    engine::GameObject& canvas = world().Create("Canvas", &scene);
    canvas.Add<engine::Canvas>();
    engine::Image& dialog = MakeImage(canvas, "SpinGiftDialog", {}, {100, 100});
    engine::Image& ok = MakeImage(dialog.gameObject(), "okButton", {}, {50, 50});
    engine::GameObject& nested = world().Create("Inner", &dialog.gameObject());
    // A second canvas inside the first. The path of what lies below must not start afresh here.
    nested.Add<engine::Canvas>();
    engine::Image& deep = MakeImage(nested, "deep", {}, {10, 10});
    EXPECT_EQ(engine::WidgetPath(ok.gameObject()), "Canvas/SpinGiftDialog/okButton");
    EXPECT_EQ(engine::WidgetPath(deep.gameObject()), "Canvas/SpinGiftDialog/Inner/deep") << "the outermost canvas";
    EXPECT_EQ(engine::WidgetPath(scene), "Scene") << "outside any canvas: from the root";
}

struct TailCase {
    const char* path;
    const char* tail;
    bool matches;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// TailCase. It makes a failed case print as readable text.
void PrintTo(const TailCase& c, std::ostream* out) { *out << "'" << c.path << "' ends in '" << c.tail << "'"; }

std::string TailName(const ::testing::TestParamInfo<TailCase>& info) {
    // Parameterised test names must be unique and may not contain slashes. Several cases share a
    // path, so the tail is needed to tell them apart.
    return testing_support::NamePart(info.param.path) + "_Tail_" + testing_support::NamePart(info.param.tail);
}

class PathTailTest : public ::testing::TestWithParam<TailCase> {};

TEST_P(PathTailTest, MatchesWholeNamesOnly) {
    EXPECT_EQ(engine::PathHasTail(GetParam().path, GetParam().tail), GetParam().matches);
}

// A tail must begin at a name boundary: "Button" ends the string "okButton" but is only part of a
// name, and "Dialog/okButton" cuts into one. An empty tail matches nothing, and neither does a
// tail longer than the path.
INSTANTIATE_TEST_SUITE_P(Tails, PathTailTest,
                         ::testing::Values(TailCase{"Canvas/SpinGiftDialog/okButton", "okButton", true},
                                           TailCase{"Canvas/SpinGiftDialog/okButton", "SpinGiftDialog/okButton", true},
                                           TailCase{"Canvas/SpinGiftDialog/okButton", "Canvas/SpinGiftDialog/okButton", true},
                                           TailCase{"Canvas/SpinGiftDialog/okButton", "Button", false},
                                           TailCase{"Canvas/SpinGiftDialog/okButton", "Dialog/okButton", false},
                                           TailCase{"Canvas/okButton", "", false},
                                           TailCase{"okButton", "Canvas/okButton", false}),
                         TailName);

} // namespace
} // namespace ui_test
