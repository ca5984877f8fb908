/*
 * Checks the text format of input scripts by parsing short texts, turning the actions back into
 * lines and comparing those with the expected ones. Two tables drive the parser: accepted texts
 * must give their actions in order of time, and refused texts must give one exact error with the
 * file and line. The last tests go through Load with files in a scratch folder, where the path
 * takes the place of "play.txt" in the errors.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/InputScript.h"
#include "app/ScratchFolder.h"
#include "support/TestNames.h"

namespace {

using brawler::InputScript;
using Kind = InputScript::Action::Kind;

// An action as the line that would give it, "0.5 tap 100 200".
std::string Line(const InputScript::Action& a) {
    // A stream prints up to six significant digits and drops trailing zeros, so 640.5 comes back
    // as "640.5" and 4 as "4". Expected lines in the tables have to keep to that form.
    std::ostringstream out;
    out << a.at;
    // With no default, a compiler that checks switches over enums can point here when a kind is
    // added. Until it has a case, such an action prints as its time alone.
    switch (a.kind) {
    case Kind::Tap: out << " tap " << a.position.x << ' ' << a.position.y; break;
    case Kind::Key: out << " key " << a.name; break;
    case Kind::Click: out << " click " << a.name; break;
    case Kind::Drag: out << " drag " << a.name << ' ' << a.target; break;
    }
    return out.str();
}

// Keeps the order of Actions(), so comparing the result checks the sorting as well as the parsing.
std::vector<std::string> Lines(const InputScript& script) {
    std::vector<std::string> out;
    for (const InputScript::Action& a : script.Actions()) out.push_back(Line(a));
    return out;
}

struct GoodScript {
    const char* name;
    std::string text;
    std::vector<std::string> actions;   // in the order they are due
};

// googletest finds this by argument lookup, so it has to stay in the namespace of GoodScript.
// Without it a failure would show the struct as raw bytes.
void PrintTo(const GoodScript& c, std::ostream* out) { *out << testing_support::Quoted(c.text); }

class GoodInputScript : public ::testing::TestWithParam<GoodScript> {};

TEST_P(GoodInputScript, ReadsEveryActionInTheOrderItIsDue) {
    std::string error;
    const auto script = InputScript::Parse(GetParam().text, "play.txt", error);
    // Stops the test here on a refusal, as the lines below dereference the script.
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(Lines(*script), GetParam().actions);
    // No action has been taken from a script just parsed, so it counts as finished only when it
    // holds none.
    EXPECT_EQ(script->Finished(), GetParam().actions.empty());
}

// The last row covers the stable order: times 2, 1, 1, 0 come out as 0, 1, 1, 2, with the tap
// still ahead of the key that shares its time. Key names keep the case they were written in, and
// the click row has no line end, so a last line without one must still be read.
INSTANTIATE_TEST_SUITE_P(
    Lines, GoodInputScript,
    ::testing::Values(
        GoodScript{"EmptyFile", "", {}},
        GoodScript{"OnlyCommentsAndBlanks", "# a plan\n\n   \n\t# indented\n", {}},
        GoodScript{"TapAtFractionalPixels", "0.25 tap 640.5 360\n", {"0.25 tap 640.5 360"}},
        GoodScript{"KeyAnyCase", "1 key LEFT\n1.5 key space\n", {"1 key LEFT", "1.5 key space"}},
        GoodScript{"ClickByPathTail", "2 click BuyYesNoDialog/buyButton", {"2 click BuyYesNoDialog/buyButton"}},
        GoodScript{"Drag", "3 drag DragHandler-Fireball DragSlot-1\n", {"3 drag DragHandler-Fireball DragSlot-1"}},
        GoodScript{"TabsAndRunsOfSpaces", "  4\ttap   10 \t 20  \n", {"4 tap 10 20"}},
        GoodScript{"WindowsLineEnds", "# note\r\n1 tap 10 20\r\n\r\n2 key up\r\n", {"1 tap 10 20", "2 key up"}},
        GoodScript{"SortedByTimeKeepingTheOrderOfEqualTimes",
                   "2 key left\n1 tap 1 2\n1 key right\n0 click a\n",
                   {"0 click a", "1 tap 1 2", "1 key right", "2 key left"}}),
    testing_support::CaseName<GoodScript>);

// The error is the whole message, compared letter for letter, so rewording one in the parser means
// changing its rows here.
struct BadScript {
    const char* name;
    std::string text;
    std::string error;
};

void PrintTo(const BadScript& c, std::ostream* out) { *out << testing_support::Quoted(c.text); }

class BadInputScript : public ::testing::TestWithParam<BadScript> {};

TEST_P(BadInputScript, IsRefusedNamingTheFileAndLine) {
    std::string error;
    EXPECT_FALSE(InputScript::Parse(GetParam().text, "play.txt", error));
    EXPECT_EQ(error, GetParam().error);
}

// The rows follow a line from left to right: the time, the action word, its arguments, then
// anything left over. "1 tap 1 2 3" gets through x and y and fails on '3', while a word that is
// not there is quoted as ''. A '#' starts a comment only at the head of a line, so after an action
// it is a leftover like any other.
INSTANTIATE_TEST_SUITE_P(
    Lines, BadInputScript,
    ::testing::Values(
        BadScript{"ActionWithoutATime", "tap 10 20\n", "play.txt:1: expected a time in seconds, found 'tap'"},
        BadScript{"TimeWithDecimalComma", "1,5 key left\n", "play.txt:1: expected a time in seconds, found '1,5'"},
        BadScript{"UnknownAction", "1 jump\n", "play.txt:1: unknown action 'jump' (tap, key, click or drag)"},
        BadScript{"ActionInCapitals", "1 TAP 1 2\n", "play.txt:1: unknown action 'TAP' (tap, key, click or drag)"},
        BadScript{"TimeAlone", "1\n", "play.txt:1: unknown action '' (tap, key, click or drag)"},
        BadScript{"TapWithoutCoordinates", "1 tap\n", "play.txt:1: tap needs x and y"},
        BadScript{"TapWithoutY", "1 tap 10\n", "play.txt:1: tap needs x and y"},
        BadScript{"TapWithAWordForX", "1 tap ten 20\n", "play.txt:1: tap needs x and y"},
        BadScript{"TapWithAThirdNumber", "1 tap 1 2 3\n", "play.txt:1: unexpected '3'"},
        BadScript{"UnknownKey", "1 key jump\n", "play.txt:1: unknown key 'jump'"},
        BadScript{"KeyWithoutName", "1 key\n", "play.txt:1: unknown key ''"},
        BadScript{"TwoKeysOnALine", "1 key left right\n", "play.txt:1: unexpected 'right'"},
        BadScript{"ClickWithoutWidget", "1 click\n", "play.txt:1: click needs a widget name"},
        BadScript{"DragWithoutWidgets", "1 drag\n",
                  "play.txt:1: drag needs the widget to drag from and the widget to drop on"},
        BadScript{"CommentAfterAnAction", "1 key left # turn\n", "play.txt:1: unexpected '#'"},
        BadScript{"LineNumbersCountCommentsAndBlanks", "# plan\n\n1 key left\n   \n2 tap 5\n",
                  "play.txt:5: tap needs x and y"},
        BadScript{"LineNumbersWithWindowsLineEnds", "1 key left\r\n\r\n2 key jump\r\n",
                  "play.txt:3: unknown key 'jump'"},
        BadScript{"TheFirstBadLineIsTheOneNamed", "1 key left\n2 jump\n3 hop\n",
                  "play.txt:2: unknown action 'jump' (tap, key, click or drag)"}),
    testing_support::CaseName<BadScript>);

TEST(InputScriptFile, LoadReadsTheFileAndNamesItInItsErrors) {
    const app_test::ScratchFolder folder("input-load");
    std::string error;
    // Write returns the full path of the file it made, which goes straight to Load.
    const auto good = InputScript::Load(folder.Write("good.txt", "# menu\n0.5 click playButton\n1 key escape\n"), error);
    ASSERT_TRUE(good) << error;
    EXPECT_EQ(Lines(*good), (std::vector<std::string>{"0.5 click playButton", "1 key escape"}));

    const std::string bad = folder.Write("bad.txt", "0.5 click playButton\n1 swipe left\n");
    EXPECT_FALSE(InputScript::Load(bad, error));
    EXPECT_EQ(error, bad + ":2: unknown action 'swipe' (tap, key, click or drag)");
}

TEST(InputScriptFile, AFileThatCannotBeReadIsAnErrorNotAnEmptyScript) {
    const app_test::ScratchFolder folder("input-missing");
    // File("") gives the scratch folder itself, which exists but is not a file. On Linux a file
    // stream may open a folder and fail only on reading, so testing the open alone could take it
    // for an empty script.
    for (const std::string& path : {folder.File("missing.txt"), folder.File("")}) {
        // A fresh string for each path, so the message of the first cannot stand in for the
        // second.
        std::string error;
        EXPECT_FALSE(InputScript::Load(path, error)) << path;
        EXPECT_EQ(error, "cannot read input script " + path);
    }
}

} // namespace
