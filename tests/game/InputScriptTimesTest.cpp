/*
 * Feeds one-line input scripts with different spellings of the time to the parser and checks which
 * are accepted. Each TimeCase carries both the text and the expected result, and the sign of that
 * result selects the branch of the test that runs.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/InputScript.h"

namespace {

using brawler::InputScript;

struct TimeCase {
    const char* time;
    // The time read, or a negative number for a line that must be refused.
    double at;
};

void PrintTo(const TimeCase& c, std::ostream* out) { *out << "time '" << c.time << "'"; }

class InputScriptTimes : public ::testing::TestWithParam<TimeCase> {};

TEST_P(InputScriptTimes, OnlyFiniteTimesFromZeroOnAreActions) {
    const TimeCase& c = GetParam();
    std::string error;
    const auto script = InputScript::Parse("# a comment\n" + std::string(c.time) + " key left\n", "play.txt", error);
    if (c.at >= 0) {
        ASSERT_TRUE(script) << error;
        ASSERT_EQ(script->Actions().size(), 1u);
        EXPECT_DOUBLE_EQ(script->Actions()[0].at, c.at);
    } else {
        EXPECT_FALSE(script);
        EXPECT_EQ(error, "play.txt:2: expected a time in seconds, found '" + std::string(c.time) + "'");
    }
}

INSTANTIATE_TEST_SUITE_P(Times, InputScriptTimes,
                         ::testing::Values(TimeCase{"0", 0.0}, TimeCase{"1.25", 1.25}, TimeCase{"3e1", 30.0},
                                           TimeCase{"nan", -1}, TimeCase{"NaN", -1}, TimeCase{"-nan", -1},
                                           TimeCase{"inf", -1}, TimeCase{"Infinity", -1}, TimeCase{"-inf", -1},
                                           TimeCase{"1e999", -1}, TimeCase{"-0.5", -1}, TimeCase{"2s", -1},
                                           TimeCase{"soon", -1}),
                         [](const auto& info) {
                             // GoogleTest takes only letters, digits and underscores in parameter
                             // names, and they must be distinct. So 1.25 becomes Time_1_25 and
                             // -inf becomes Time_Minusinf.
                             std::string name = "Time_";
                             for (const char* c = info.param.time; *c; ++c) {
                                 if (*c == '-') name += "Minus";
                                 else name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             }
                             return name;
                         });

} // namespace
