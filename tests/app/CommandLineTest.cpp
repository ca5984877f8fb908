#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/Options.h"
#include "engine/services/AdsOutcome.h"
#include "engine/services/GameServiceOutcome.h"
#include "engine/services/StoreOutcome.h"
#include "support/TestNames.h"

namespace {

using brawler::Options;
using testing_support::Joined;

// What a command line set, as words: every option that differs from its default, in
// the order Options declares them ("headless seed=7 frames=120"), "" for none.
std::string Describe(const Options& o) {
    std::ostringstream out;
    const auto flag = [&](bool on, const char* name) {
        if (on) out << name << ' ';
    };
    const auto value = [&](const char* name, const auto& v) {
        if (v) out << name << '=' << *v << ' ';
    };
    flag(o.help, "help");
    flag(o.headless, "headless");
    value("store", o.store);
    value("data", o.data);
    value("seed", o.seed);
    value("scene", o.scene);
    value("level", o.level);
    value("autoplay", o.autoplay);
    value("input", o.input);
    value("ads", o.ads);
    value("iap", o.iap);
    value("sign-in", o.signIn);
    value("share", o.share);
    value("time-url", o.timeUrl);
    value("frames", o.frames);
    value("seconds", o.seconds);
    flag(o.untilResult, "until-result");
    value("fixed-dt", o.fixedDt);
    flag(o.render, "render");
    value("screenshot", o.screenshot);
    value("at", o.at);
    value("report", o.report);
    value("log", o.log);
    value("ui-dump", o.uiDump);
    flag(o.timeServer, "time-server");
    if (o.timeServerHost != "127.0.0.1" || o.timeServerPort != 0)
        out << "listen=" << o.timeServerHost << ':' << o.timeServerPort << ' ';
    value("web", o.timeServerWeb);
    flag(o.verbose, "verbose");
    if (!o.storeCommand.empty()) out << "store-command='" << Joined(o.storeCommand) << "' ";
    value("service-command", o.serviceCommand);
    std::string text = out.str();
    if (!text.empty()) text.pop_back();
    return text;
}

struct CommandLine {
    const char* name;
    std::vector<std::string> args;
    // What a good line sets (as Describe gives it), or a bad line's error.
    std::string expected;
};

void PrintTo(const CommandLine& c, std::ostream* out) { *out << "brawler " << Joined(c.args); }

class GoodCommandLine : public ::testing::TestWithParam<CommandLine> {};

TEST_P(GoodCommandLine, SetsExactlyWhatItSays) {
    std::string error;
    const auto options = brawler::ParseOptions(GetParam().args, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(Describe(*options), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Options, GoodCommandLine,
    ::testing::Values(
        CommandLine{"NoArgumentsIsTheWindowedMainMenu", {}, ""},
        CommandLine{"HelpLong", {"--help"}, "help"},
        CommandLine{"HelpShort", {"-h"}, "help"},
        CommandLine{"HeadlessForFrames", {"--headless", "--frames", "120"}, "headless frames=120"},
        CommandLine{"ZeroFrames", {"--frames", "0"}, "frames=0"},
        CommandLine{"ValueAfterEquals", {"--store=/tmp/a.db", "--seed=9"}, "store=/tmp/a.db seed=9"},
        CommandLine{"ValueHoldingEquals", {"--time-url", "http://h/t?a=b"}, "time-url=http://h/t?a=b"},
        CommandLine{"LargestSeed", {"--seed", "18446744073709551615"}, "seed=18446744073709551615"},
        CommandLine{"FirstLevel", {"--level", "1"}, "level=1"},
        CommandLine{"LastLevel", {"--level", "50"}, "level=50"},
        CommandLine{"SceneAndData", {"--scene", "Endless", "--data", "assets"}, "data=assets scene=Endless"},
        CommandLine{"IdlePlayer", {"--autoplay=idle"}, "autoplay=idle"},
        CommandLine{"MashingPlayer", {"--autoplay=mash"}, "autoplay=mash"},
        CommandLine{"ScriptedPlayer", {"--input", "play.txt", "--until-result"}, "input=play.txt until-result"},
        CommandLine{"EveryServiceAnswer",
                    {"--ads", "skip", "--iap", "offline", "--sign-in", "fail", "--share", "cancel"},
                    "ads=skip iap=offline sign-in=fail share=cancel"},
        CommandLine{"FractionOfSecondsAndStep", {"--seconds", "2.5", "--fixed-dt", "0.02"}, "seconds=2.5 fixed-dt=0.02"},
        CommandLine{"ZeroSeconds", {"--seconds", "0"}, "seconds=0"},
        CommandLine{"OneSecondSteps", {"--fixed-dt", "1"}, "fixed-dt=1"},
        CommandLine{"ScreenshotAtATime",
                    {"--render", "--screenshot", "x.png", "--at", "2"},
                    "render screenshot=x.png at=2"},
        CommandLine{"ScreenshotAtTheEnd", {"--screenshot", "x.png"}, "screenshot=x.png"},
        CommandLine{"EveryOutputFile",
                    {"--report", "r.json", "--ui-dump", "u.json", "--log", "l.txt"},
                    "report=r.json log=l.txt ui-dump=u.json"},
        CommandLine{"TheLastOfARepeatedOptionHolds", {"--seed", "1", "--seed", "2"}, "seed=2"},
        CommandLine{"StoreCommandWithItsStore",
                    {"--store", "s.db", "store", "set", "COIN_KEY", "int", "5"},
                    "store=s.db store-command='set COIN_KEY int 5'"},
        CommandLine{"WordsAfterStoreBelongToIt", {"store", "get", "--headless"}, "store-command='get --headless'"},
        CommandLine{"Purchases", {"--store", "s.db", "purchases"}, "store=s.db service-command=purchases"},
        CommandLine{"Scores", {"scores"}, "service-command=scores"},
        CommandLine{"TimeServerOnAnyAddress",
                    {"time-server", "--host", "0.0.0.0"},
                    "time-server listen=0.0.0.0:0"},
        CommandLine{"ServeIsTheTimeServerWithItsWebBuild",
                    {"serve", "--port", "8080", "--web", "build-web"},
                    "time-server listen=127.0.0.1:8080 web=build-web"}),
    testing_support::CaseName<CommandLine>);

class BadCommandLine : public ::testing::TestWithParam<CommandLine> {};

TEST_P(BadCommandLine, IsRefusedWithOneLineSayingWhy) {
    std::string error;
    EXPECT_FALSE(brawler::ParseOptions(GetParam().args, error));
    EXPECT_EQ(error, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Options, BadCommandLine,
    ::testing::Values(
        CommandLine{"UnknownFlag", {"--bogus"}, "unknown option '--bogus' (see --help)"},
        CommandLine{"UnknownShortFlag", {"-x"}, "unknown option '-x' (see --help)"},
        CommandLine{"StrayWord", {"--headless", "play"}, "unknown option 'play' (see --help)"},
        CommandLine{"AutoplayModeAsNextWord", {"--autoplay", "idle"}, "unknown option 'idle' (see --help)"},
        CommandLine{"ValueOnAPlainFlag", {"--headless=yes"}, "unknown option '--headless=yes' (see --help)"},
        CommandLine{"SeedWithoutValue", {"--seed"}, "option --seed needs a value"},
        CommandLine{"ReportWithoutValue", {"--headless", "--report"}, "option --report needs a value"},
        CommandLine{"EmptyValueAfterEquals", {"--store="}, "bad value for --store: ''"},
        CommandLine{"EmptyScene", {"--scene", ""}, "bad value for --scene: ''"},
        CommandLine{"SeedNotANumber", {"--seed", "abc"}, "bad value for --seed: 'abc'"},
        CommandLine{"SeedWithTrailingText", {"--seed", "12x"}, "bad value for --seed: '12x'"},
        CommandLine{"NegativeSeed", {"--seed", "-1"}, "bad value for --seed: '-1'"},
        CommandLine{"SeedBeyond64Bits", {"--seed", "18446744073709551616"}, "bad value for --seed: '18446744073709551616'"},
        CommandLine{"LevelZero", {"--level", "0"}, "bad value for --level: '0'"},
        CommandLine{"LevelBeyondTheLast", {"--level", "51"}, "bad value for --level: '51'"},
        CommandLine{"FractionalLevel", {"--level", "2.5"}, "bad value for --level: '2.5'"},
        CommandLine{"NegativeFrames", {"--frames", "-1"}, "bad value for --frames: '-1'"},
        CommandLine{"NegativeSeconds", {"--seconds", "-0.5"}, "bad value for --seconds: '-0.5'"},
        CommandLine{"SecondsNotANumber", {"--seconds", "nan"}, "bad value for --seconds: 'nan'"},
        CommandLine{"EndlessSeconds", {"--seconds", "inf"}, "bad value for --seconds: 'inf'"},
        CommandLine{"SecondsBeyondADouble", {"--seconds", "1e999"}, "bad value for --seconds: '1e999'"},
        CommandLine{"SecondsWithUnit", {"--seconds", "2s"}, "bad value for --seconds: '2s'"},
        CommandLine{"ZeroStep", {"--fixed-dt", "0"}, "bad value for --fixed-dt: '0'"},
        CommandLine{"StepOverASecond", {"--fixed-dt", "1.5"}, "bad value for --fixed-dt: '1.5'"},
        CommandLine{"NegativeScreenshotTime",
                    {"--screenshot", "x.png", "--at", "-1"},
                    "bad value for --at: '-1'"},
        CommandLine{"UnknownPlayer", {"--autoplay=GOOD"}, "bad value for --autoplay: 'GOOD' (good, idle, mash or keys)"},
        CommandLine{"EmptyPlayer", {"--autoplay="}, "bad value for --autoplay: '' (good, idle, mash or keys)"},
        CommandLine{"UnknownAdsOutcome", {"--ads", "watch"}, "bad value for --ads: 'watch'"},
        CommandLine{"InteractiveAdsAreForTheWindowOnly", {"--ads", "interactive"}, "bad value for --ads: 'interactive'"},
        CommandLine{"UnknownPurchaseOutcome", {"--iap", "refund"}, "bad value for --iap: 'refund'"},
        CommandLine{"PurchaseOutcomeInCapitals", {"--iap", "Approve"}, "bad value for --iap: 'Approve'"},
        CommandLine{"UnknownSignInOutcome", {"--sign-in", "yes"}, "bad value for --sign-in: 'yes'"},
        CommandLine{"UnknownShareOutcome", {"--share=post"}, "bad value for --share: 'post'"},
        CommandLine{"FramesAndSeconds",
                    {"--frames", "10", "--seconds", "2"},
                    "choose one of --frames, --seconds and --until-result"},
        CommandLine{"SecondsAndUntilResult",
                    {"--until-result", "--seconds", "2"},
                    "choose one of --frames, --seconds and --until-result"},
        CommandLine{"TimeWithoutScreenshot", {"--at", "2"}, "--at needs --screenshot"},
        CommandLine{"StoreWithoutCommand", {"--store", "s.db", "store"}, "store needs a command: dump, get, set, delete or clear"},
        CommandLine{"PurchasesWithArguments", {"purchases", "all"}, "purchases takes no arguments"},
        CommandLine{"ScoresWithAFlagAfter", {"scores", "--headless"}, "scores takes no arguments"},
        CommandLine{"TimeServerEmptyHost", {"time-server", "--host", ""}, "time-server: empty --host"},
        CommandLine{"TimeServerNegativePort", {"time-server", "--port", "-1"}, "time-server: bad port '-1' (0 to 65535)"},
        CommandLine{"TimeServerHostWithoutValue", {"time-server", "--host"}, "time-server: --host needs a value"},
        CommandLine{"TimeServerUnknownFlag",
                    {"time-server", "--headless"},
                    "time-server: unknown option '--headless' (--host ADDR, --port N, --web DIR)"}),
    testing_support::CaseName<CommandLine>);

// An answer the command line takes but the desktop service did not know would be
// dropped without a word: every one it takes must be one the service reads.
TEST(ServiceAnswers, EveryAnswerTheCommandLineTakesIsOneTheServiceKnows) {
    struct Answers {
        const char* flag;
        std::vector<std::string> values;
        bool (*known)(const std::string&);
    };
    const Answers answers[] = {
        {"--ads", {"finish", "skip", "fail"}, [](const std::string& v) { return bool(engine::ParseAdsOutcome(v)); }},
        {"--iap",
         {"approve", "cancel", "defer", "fail", "offline"},
         [](const std::string& v) { return bool(engine::ParseStoreOutcome(v)); }},
        {"--sign-in", {"ok", "fail"}, [](const std::string& v) { return bool(engine::ParseSignInOutcome(v)); }},
        {"--share", {"copy", "cancel"}, [](const std::string& v) { return bool(engine::ParseShareOutcome(v)); }},
    };
    for (const Answers& a : answers) {
        for (const std::string& value : a.values) {
            std::string error;
            EXPECT_TRUE(brawler::ParseOptions({a.flag, value}, error)) << a.flag << ' ' << value << ": " << error;
            EXPECT_TRUE(a.known(value)) << a.flag << ' ' << value;
        }
    }
}

} // namespace
