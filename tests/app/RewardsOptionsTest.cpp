/*
 * Checks how the command line for the time server and for --ui-dump is parsed, then what
 * UiDump::Collect() lists for a loaded menu. The parsing cases need no scene: ParseOptions returns
 * an empty optional and fills the error text when it refuses the arguments. The dump cases load
 * MainMenu through the fixture and search the collected JSON, which is a snapshot, so a change of
 * focus shows only in a new Collect().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>


#include "app/Options.h"
#include "app/UiDump.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "menu/RewardsFixture.h"
#include "support/TestNames.h"

namespace {

// host and port are compared only when ok is true; refused rows just fill them in.
struct TimeServerCase {
    std::vector<std::string> args;
    bool ok;
    const char* host;
    int port;
};

// gtest finds this by the namespace of its argument, so it must stay beside the struct. Without it
// a failing row is printed as raw bytes.
void PrintTo(const TimeServerCase& c, std::ostream* out) { *out << "'" << testing_support::Joined(c.args) << "'"; }

// gtest wants unique names of letters, digits and underscores, so the dashes and dots of the
// arguments can't go in as they are.
std::string TimeServerName(const ::testing::TestParamInfo<TimeServerCase>& info) {
    return testing_support::NamePart(testing_support::Joined(info.param.args));
}

class TimeServerOptionsTest : public ::testing::TestWithParam<TimeServerCase> {};

TEST_P(TimeServerOptionsTest, Parses) {
    std::string error;
    const auto o = brawler::ParseOptions(GetParam().args, error);
    ASSERT_EQ(o.has_value(), GetParam().ok) << error;
    // A refused row ends here, as there are no options to look into, but it must have given a
    // reason.
    if (!o) {
        EXPECT_FALSE(error.empty());
        return;
    }
    EXPECT_TRUE(o->timeServer);
    EXPECT_EQ(o->timeServerHost, GetParam().host);
    EXPECT_EQ(o->timeServerPort, GetParam().port);
}

INSTANTIATE_TEST_SUITE_P(
    Args, TimeServerOptionsTest,
    ::testing::Values(TimeServerCase{{"time-server"}, true, "127.0.0.1", 0},
                      TimeServerCase{{"time-server", "--port", "8123"}, true, "127.0.0.1", 8123},
                      TimeServerCase{{"time-server", "--host", "0.0.0.0", "--port", "80"}, true, "0.0.0.0", 80},
                      TimeServerCase{{"time-server", "--port", "70000"}, false, "", 0},
                      TimeServerCase{{"time-server", "--port"}, false, "", 0},
                      TimeServerCase{{"time-server", "--bogus", "1"}, false, "", 0}),
    TimeServerName);

TEST(UiDumpOption, TakesAFile) {
    std::string error;
    const auto o = brawler::ParseOptions({"--headless", "--ui-dump", "/tmp/x.json"}, error);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->uiDump.value_or(""), "/tmp/x.json");
}

class UiDumpTest : public rewards_test::RewardsFixture {};

TEST_F(UiDumpTest, ListsEveryActiveWidgetWithItsPathTextAndRect) {
    Load("MainMenu");
    const nlohmann::json dump = brawler::UiDump::Collect();
    // Both pointers lead into dump, so it has to stay alive and unchanged while they are used.
    const nlohmann::json* label = nullptr;
    const nlohmann::json* button = nullptr;
    for (const auto& w : dump) {
        if (w["path"] == "Canvas/timerButton/timeLabel") label = &w;
        if (w["name"] == "timerButton") button = &w;
        EXPECT_FALSE(w["path"].get<std::string>().empty());
    }
    ASSERT_NE(label, nullptr);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ((*label)["text"], "CLAIM");
    EXPECT_FALSE((*label)["interactable"].get<bool>());
    EXPECT_TRUE((*button)["interactable"].get<bool>());
    EXPECT_GT((*button)["rect"]["w"].get<float>(), 64.0f);
    for (const auto& w : dump) EXPECT_NE(w["name"], "SpinGiftDialog") << "inactive widgets are left out";
}

TEST_F(UiDumpTest, MarksTheOneWidgetThatHoldsTheFocus) {
    Load("MainMenu");
    // Collects anew at each call, so the same lambda serves before and after the key.
    const auto focusedNames = [] {
        std::vector<std::string> names;
        for (const auto& w : brawler::UiDump::Collect())
            if (w["focused"].get<bool>()) names.push_back(w["name"]);
        return names;
    };
    EXPECT_TRUE(focusedNames().empty()) << "no focus before a key";
    game().Step([] {
        engine::Input::FeedKeyDown(engine::Key::Tab);
        engine::Input::FeedKeyUp(engine::Key::Tab);
    });
    // Asks the navigator which button has the focus instead of naming one, so the test holds
    // wherever Tab lands first. Comparing whole lists also fails if a second widget claims the
    // focus.
    const engine::Button* focused = engine::FocusNavigator::Focused();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focusedNames(), (std::vector<std::string>{focused->gameObject().Name()}));
}

} // namespace
