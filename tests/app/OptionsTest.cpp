/*
 * Runs a table of argument lists through ParseOptions and checks the autoplay player and the
 * verbose flag, or the one error line for an unknown player. A bare --autoplay means "good".
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Options.h"

namespace {

TEST(OptionsTest, TheKeysPlayerAndVerboseAreOptionsAndABadPlayerIsOneLineOfError) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
        std::string autoplay;
        bool verbose;
    };
    const Case cases[] = {
        {{"--autoplay=keys"}, true, "keys", false},
        {{"--autoplay", "--verbose"}, true, "good", true},
        {{"--verbose", "--log", "/tmp/x.log"}, true, "", true},
        {{"--autoplay=arrows"}, false, "", false},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto o = brawler::ParseOptions(c.args, error);
        ASSERT_EQ(o.has_value(), c.ok) << c.args.front();
        if (!o) {
            EXPECT_EQ(error, "bad value for --autoplay: 'arrows' (good, idle, mash or keys)");
            // A refused list has no options to look at.
            continue;
        }
        // An absent player reads as "", which is what the --verbose row expects.
        EXPECT_EQ(o->autoplay.value_or(""), c.autoplay) << c.args.front();
        EXPECT_EQ(o->verbose, c.verbose) << c.args.front();
    }
}

} // namespace
