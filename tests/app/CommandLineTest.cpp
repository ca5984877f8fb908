/*
 * Feeds argument lists to brawler::ParseOptions and checks the outcome as text. A good line must
 * yield options, which Describe turns back into words for comparison with the expected string; a
 * bad line must yield none and leave exactly the expected message in error. Both kinds share the
 * CommandLine record and are run from tables, first the ordinary cases and then those at and just
 * past the limits. A last test takes the answers for ads, purchases, sign-in and sharing and
 * checks that the parsers of the engine's services know them too.
 */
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
    // An option that is not written below is invisible to the good cases: a line that set it by
    // mistake would still pass. A new field in Options therefore needs its line here, and its
    // place decides where it stands in the expected strings.
    std::ostringstream out;
    const auto flag = [&](bool on, const char* name) {
        if (on) out << name << ' ';
    };
    // Tests whether a value was given, not what it is, so a zero or an empty value still shows:
    // --frames 0 gives "frames=0", while a line without --frames gives nothing. The parameter is
    // generic because the options hold different types.
    const auto value = [&](const char* name, const auto& v) {
        if (v) out << name << '=' << *v << ' ';
    };
    flag(o.help, "help");
    flag(o.headless, "headless");
    // This is the value of the --store option. The command word store, with the words after it, is
    // kept apart in storeCommand and written near the end, so one line can show both: "store=s.db
    // store-command='set COIN_KEY int 5'".
    value("store", o.store);
    value("data", o.data);
    // Written in full as a whole number, which lets the LargestSeed case show that
    // 18446744073709551615, the top of the unsigned 64-bit range, comes through without loss.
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
    // Being switched off is not the same as not being mentioned: --game-service off leaves a value
    // that is present but empty and reads "game-service=", while a line without the option writes
    // nothing.
    value("game-service", o.gameService);
    value("frames", o.frames);
    // A stream writes floating-point numbers with six significant digits unless told otherwise.
    // The expected strings keep to values that fit, such as 2.5 or 86400; a longer one would be
    // rounded here and could match a value that is slightly off.
    value("seconds", o.seconds);
    flag(o.untilResult, "until-result");
    value("fixed-dt", o.fixedDt);
    flag(o.render, "render");
    value("screenshot", o.screenshot);
    value("at", o.at);
    value("report", o.report);
    value("log", o.log);
    value("ui-dump", o.uiDump);
    value("record", o.record);
    value("replay", o.replay);
    value("verify", o.verify);
    // The words time-server and serve both set this flag, so a line that starts with serve is also
    // described as "time-server".
    flag(o.timeServer, "time-server");
    if (o.timeServerHost != "127.0.0.1" || o.timeServerPort != 0)
        out << "listen=" << o.timeServerHost << ':' << o.timeServerPort << ' ';
    value("web", o.timeServerWeb);
    value("db", o.serviceDb);
    flag(o.verbose, "verbose");
    // The quotes mark where the command's words begin and end, since they are joined into one text
    // and may look like options themselves: store get --headless gives store-command='get
    // --headless', without a headless entry in front.
    if (!o.storeCommand.empty()) out << "store-command='" << Joined(o.storeCommand) << "' ";
    value("service-command", o.serviceCommand);
    std::string text = out.str();
    // Each entry above ends with a space, so the last one is cut off. The check comes first
    // because pop_back on an empty string is undefined, and a line that sets nothing does end up
    // empty.
    if (!text.empty()) text.pop_back();
    return text;
}

// One row of the tables below, used for good and bad lines alike; the fixture that runs it decides
// how expected is read.
struct CommandLine {
    // GoogleTest takes only letters, digits and underscores in the name of a parameterized case
    // and wants it unique within its instantiation, so the rows are named in that style.
    std::string name;
    // The words after the program's name, already split as a shell would hand them over. An empty
    // string is a word of its own: {"--scene", ""} gives an empty value, which is a different case
    // from a missing one.
    std::vector<std::string> args;
    // What a good line sets (as Describe gives it), or a bad line's error.
    std::string expected;
};

// A word too long to read is named by its length, as the refusals name it.
void PrintTo(const CommandLine& c, std::ostream* out) {
    *out << "brawler";
    // GoogleTest finds PrintTo by the type of its argument and uses it to show the parameter of a
    // case. Words of up to 80 characters appear in full; the seed of 20000 nines appears as
    // "<20000 characters>", which keeps the output readable.
    for (const std::string& word : c.args)
        *out << ' ' << (word.size() <= 80 ? word : "<" + std::to_string(word.size()) + " characters>");
}

// A separate class for good lines is needed because GoogleTest runs each TEST_P of a fixture on
// all parameters given to that fixture. The Options and Limits tables both feed this one.
class GoodCommandLine : public ::testing::TestWithParam<CommandLine> {};

TEST_P(GoodCommandLine, SetsExactlyWhatItSays) {
    std::string error;
    const auto options = brawler::ParseOptions(GetParam().args, error);
    // Stops the case here when the line is refused, since the next line dereferences the result,
    // and shows the reason the parser gave.
    ASSERT_TRUE(options) << error;
    // The whole description is compared, so the case fails both when an option is missing and when
    // one that was not asked for shows up.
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
        CommandLine{"ShortestStep", {"--fixed-dt", "0.001"}, "fixed-dt=0.001"},
        CommandLine{"LongestStep", {"--fixed-dt=0.1"}, "fixed-dt=0.1"},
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
        CommandLine{"SharedScores",
                    {"scores", "--game-service", "http://127.0.0.1:8123"},
                    "game-service=http://127.0.0.1:8123 service-command=scores"},
        CommandLine{"SharedScoresInline",
                    {"--store", "s.db", "scores", "--game-service=http://h/"},
                    "store=s.db game-service=http://h/ service-command=scores"},
        CommandLine{"GameServiceOff", {"--game-service", "off"}, "game-service="},
        CommandLine{"GameService",
                    {"--headless", "--game-service", "http://[::1]:9000/api"},
                    "headless game-service=http://[::1]:9000/api"},
        CommandLine{"RecordALevel", {"--level", "3", "--record", "r.json"}, "level=3 record=r.json"},
        CommandLine{"RecordAnEndlessRun", {"--scene", "Endless", "--record=r.json"}, "scene=Endless record=r.json"},
        CommandLine{"PlayAReplayBack", {"--headless", "--replay", "r.json", "--report", "p.json"},
                    "headless report=p.json replay=r.json"},
        CommandLine{"VerifyAReplay", {"verify", "r.json"}, "verify=r.json"},
        CommandLine{"TimeServerOnAnyAddress",
                    {"time-server", "--host", "0.0.0.0"},
                    "time-server listen=0.0.0.0:0"},
        CommandLine{"ServeIsTheTimeServerWithItsWebBuild",
                    {"serve", "--port", "8080", "--web", "build-web"},
                    "time-server listen=127.0.0.1:8080 web=build-web"},
        CommandLine{"ServeOnSqlite", {"serve", "--db", "sqlite:/tmp/boards.db"}, "time-server db=sqlite:/tmp/boards.db"},
        CommandLine{"ServeOnRedis", {"serve", "--db", "redis://10.0.0.5:6379"}, "time-server db=redis://10.0.0.5:6379"}),
    testing_support::CaseName<CommandLine>);

// Takes the rows whose expected text is an error message. The Options and Hostile tables both feed
// it.
class BadCommandLine : public ::testing::TestWithParam<CommandLine> {};

TEST_P(BadCommandLine, IsRefusedWithOneLineSayingWhy) {
    std::string error;
    // The result must be empty, not merely come with a message: a caller that looks only at the
    // result must not start with half-read options.
    EXPECT_FALSE(brawler::ParseOptions(GetParam().args, error));
    // Compared in full, so the wording, the quoted value and the range in brackets are part of
    // what is tested. Changing a limit or a message in the parser means changing the rows here.
    EXPECT_EQ(error, GetParam().expected);
}

// Some rows hang on one detail. The mode of --autoplay counts only after an equals sign, so in
// --autoplay idle the word idle is left over and is refused as an unknown option. The seed
// 18446744073709551616 is one more than 64 bits can hold. The word off is a good value for
// --game-service on its own but not after scores, which needs a real address. Rows that combine
// options, such as --frames with --seconds, use values that are fine by themselves, so only the
// combination can be the reason.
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
        CommandLine{"EmptyScene", {"--scene", ""}, "bad value for --scene: '' (MainMenu, GamePlay, Endless, EndlessBoss, Shop, LuckyWheel or Gallery)"},
        CommandLine{"SeedNotANumber", {"--seed", "abc"}, "bad value for --seed: 'abc'"},
        CommandLine{"SeedWithTrailingText", {"--seed", "12x"}, "bad value for --seed: '12x'"},
        CommandLine{"NegativeSeed", {"--seed", "-1"}, "bad value for --seed: '-1'"},
        CommandLine{"SeedBeyond64Bits", {"--seed", "18446744073709551616"}, "bad value for --seed: '18446744073709551616'"},
        CommandLine{"LevelZero", {"--level", "0"}, "bad value for --level: '0' (1 to 50)"},
        CommandLine{"LevelBeyondTheLast", {"--level", "51"}, "bad value for --level: '51' (1 to 50)"},
        CommandLine{"FractionalLevel", {"--level", "2.5"}, "bad value for --level: '2.5' (1 to 50)"},
        CommandLine{"NegativeFrames", {"--frames", "-1"}, "bad value for --frames: '-1' (0 to 86400000)"},
        CommandLine{"NegativeSeconds", {"--seconds", "-0.5"}, "bad value for --seconds: '-0.5' (0 to 86400 s)"},
        CommandLine{"SecondsNotANumber", {"--seconds", "nan"}, "bad value for --seconds: 'nan' (0 to 86400 s)"},
        CommandLine{"EndlessSeconds", {"--seconds", "inf"}, "bad value for --seconds: 'inf' (0 to 86400 s)"},
        CommandLine{"SecondsBeyondADouble", {"--seconds", "1e999"}, "bad value for --seconds: '1e999' (0 to 86400 s)"},
        CommandLine{"SecondsWithUnit", {"--seconds", "2s"}, "bad value for --seconds: '2s' (0 to 86400 s)"},
        CommandLine{"ZeroStep", {"--fixed-dt", "0"}, "bad value for --fixed-dt: '0' (0.001 to 0.1 s)"},
        CommandLine{"StepOverASecond", {"--fixed-dt", "1.5"}, "bad value for --fixed-dt: '1.5' (0.001 to 0.1 s)"},
        CommandLine{"NegativeScreenshotTime",
                    {"--screenshot", "x.png", "--at", "-1"},
                    "bad value for --at: '-1' (0 to 86400 s)"},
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
        CommandLine{"ScoresWithAFlagAfter", {"scores", "--headless"}, "scores takes no arguments but --game-service URL"},
        CommandLine{"ScoresWithABadService",
                    {"scores", "--game-service", "ftp://h/"},
                    "bad value for --game-service: 'ftp://h/' (http:// or https://, a host and an optional port from 1 to 65535)"},
        CommandLine{"ScoresWithTheServiceOff",
                    {"scores", "--game-service", "off"},
                    "bad value for --game-service: 'off' (http:// or https://, a host and an optional port from 1 to 65535)"},
        CommandLine{"ScoresWithTheServiceAndMore",
                    {"scores", "--game-service", "http://h", "--headless"},
                    "scores takes no arguments but --game-service URL"},
        CommandLine{"GameServiceWithAControlCharacter",
                    {"--game-service", "http://h/\x01"},
                    "bad value for --game-service: 'http://h/\x01' (spaces and control characters have no place in an address)"},
        CommandLine{"VerifyWithoutAFile", {"verify"}, "verify takes one replay file"},
        CommandLine{"VerifyTwoFiles", {"verify", "a.json", "b.json"}, "verify takes one replay file"},
        CommandLine{"RecordTheMainMenu", {"--record", "r.json"},
                    "--record records a fight: start it with --level N or --scene Endless|EndlessBoss"},
        CommandLine{"RecordTheShop", {"--scene", "Shop", "--record", "r.json"},
                    "--record records a fight: start it with --level N or --scene Endless|EndlessBoss"},
        CommandLine{"ReplayWithALevel", {"--replay", "r.json", "--level", "2"},
                    "--replay brings its own start, seed and input: no --record, --autoplay, --input, --level, --scene or --seed with it"},
        CommandLine{"ReplayWhileRecording", {"--replay", "r.json", "--record", "s.json"},
                    "--replay brings its own start, seed and input: no --record, --autoplay, --input, --level, --scene or --seed with it"},
        CommandLine{"ReplayWithAPlayer", {"--replay", "r.json", "--autoplay"},
                    "--replay brings its own start, seed and input: no --record, --autoplay, --input, --level, --scene or --seed with it"},
        CommandLine{"TimeServerEmptyHost", {"time-server", "--host", ""}, "time-server: empty --host"},
        CommandLine{"TimeServerNegativePort", {"time-server", "--port", "-1"}, "time-server: bad port '-1' (0 to 65535)"},
        CommandLine{"TimeServerHostWithoutValue", {"time-server", "--host"}, "time-server: --host needs a value"},
        CommandLine{"TimeServerUnknownFlag",
                    {"time-server", "--headless"},
                    "time-server: unknown option '--headless' (--host ADDR, --port N, --web DIR, --db DATABASE)"},
        CommandLine{"ServeOnAnUnknownDatabase", {"serve", "--db", "mysql://x"},
                    "time-server: bad --db 'mysql://x' (sqlite:PATH or redis://HOST:PORT)"},
        CommandLine{"ServeOnSqliteWithoutAPath", {"serve", "--db", "sqlite:"},
                    "time-server: bad --db 'sqlite:' (sqlite:PATH or redis://HOST:PORT)"}),
    testing_support::CaseName<CommandLine>);

std::string Repeated(char c, std::size_t count) { return std::string(count, c); }

// A path of exactly length characters whose names are all short.
std::string PathOfLength(std::size_t length) {
    // A slash goes in at positions 98, 198, 298 and so on, which makes the first name 98
    // characters long and the later ones at most 99. That stays well under the 255 allowed for one
    // name, so a path of 4096 characters can be refused only for its total length. At 4095 and
    // 4096 the last character is a letter, so the path ends in a file name.
    std::string path;
    while (path.size() < length) path += path.size() % 100 == 98 ? '/' : 'p';
    return path;
}

// The limits themselves are taken: the longest address, host, path and name, the
// shortest and longest step, a day of game time.
INSTANTIATE_TEST_SUITE_P(
    Limits, GoodCommandLine,
    ::testing::Values(
        CommandLine{"LongestAddress",
                    {"--time-url", "http://h/" + Repeated('p', 2048 - 9)},
                    "time-url=http://h/" + Repeated('p', 2048 - 9)},
        CommandLine{"LongestHost",
                    {"--time-url", "http://" + Repeated('a', 253) + ":8123/"},
                    "time-url=http://" + Repeated('a', 253) + ":8123/"},
        CommandLine{"AddressInBrackets", {"--time-url", "https://[::1]:8443/t"}, "time-url=https://[::1]:8443/t"},
        CommandLine{"LongestPath", {"--report", PathOfLength(4095)}, "report=" + PathOfLength(4095)},
        CommandLine{"LongestName", {"--data", "/tmp/" + Repeated('n', 255)}, "data=/tmp/" + Repeated('n', 255)},
        CommandLine{"OptionLikeFileNameAfterEquals", {"--report=--headless"}, "report=--headless"},
        CommandLine{"ADayOfSeconds", {"--seconds", "86400"}, "seconds=86400"},
        CommandLine{"ADayOfFramesAtTheShortestStep", {"--frames", "86400000"}, "frames=86400000"},
        CommandLine{"ScreenshotAfterADay", {"--screenshot", "x.png", "--at", "86400"}, "screenshot=x.png at=86400"},
        CommandLine{"TimeServerOnIpv6Loopback",
                    {"time-server", "--host", "::1", "--port", "65535"},
                    "time-server listen=::1:65535"}),
    testing_support::CaseName<CommandLine>);

INSTANTIATE_TEST_SUITE_P(
    Hostile, BadCommandLine,
    ::testing::Values(
        CommandLine{"AddressWithAHugeHost",
                    {"--time-url", "http://" + Repeated('a', 20000) + "/"},
                    "bad value for --time-url: 20008 characters (an address of at most 2048 characters)"},
        CommandLine{"AddressOneOverTheLongest",
                    {"--time-url", "http://h/" + Repeated('p', 2048 - 8)},
                    "bad value for --time-url: 2049 characters (an address of at most 2048 characters)"},
        CommandLine{"HostOneOverTheLongest",
                    {"--time-url", "http://" + Repeated('a', 254) + "/"},
                    "bad value for --time-url: a host of 254 characters (at most 253)"},
        CommandLine{"EmptyAddress", {"--time-url="},
                    "bad value for --time-url: '' (http:// or https://, a host and an optional port from 1 to 65535)"},
        CommandLine{"AddressOfAnotherScheme", {"--time-url", "ftp://h/"},
                    "bad value for --time-url: 'ftp://h/' (http:// or https://, a host and an optional port from 1 to 65535)"},
        CommandLine{"AddressWithoutHost", {"--time-url", "http://:8123/"},
                    "bad value for --time-url: 'http://:8123/' (http:// or https://, a host and an optional port from 1 to 65535)"},
        CommandLine{"AddressOnPortZero", {"--time-url", "http://h:0/"},
                    "bad value for --time-url: 'http://h:0/' (http:// or https://, a host and an optional port from 1 to 65535)"},
        CommandLine{"AddressPastTheLastPort", {"--time-url", "http://h:65536/"},
                    "bad value for --time-url: 'http://h:65536/' (http:// or https://, a host and an optional port from 1 to 65535)"},
        CommandLine{"AddressWithASpace", {"--time-url", "http://h/a b"},
                    "bad value for --time-url: 'http://h/a b' (spaces and control characters have no place in an address)"},
        CommandLine{"AddressCarryingAHeaderLine", {"--time-url", "http://h/\r\nX: y"},
                    "bad value for --time-url: 'http://h/\r\nX: y' (spaces and control characters have no place in an address)"},
        CommandLine{"AddressWithCredentials", {"--time-url", "http://me@h/"},
                    "bad value for --time-url: 'http://me@h/' (a host of letters, digits, dots and dashes)"},
        CommandLine{"DataFolderWithAHugeName", {"--data", "/tmp/" + Repeated('b', 300)},
                    "bad value for --data: a name of 300 characters (at most 255 in one name)"},
        CommandLine{"StoreNameOneOverTheLongest", {"--store", Repeated('s', 256) + "/settings.db"},
                    "bad value for --store: a name of 256 characters (at most 255 in one name)"},
        CommandLine{"InputNameOneOverTheLongest", {"--input", "/tmp/" + Repeated('i', 256)},
                    "bad value for --input: a name of 256 characters (at most 255 in one name)"},
        CommandLine{"ReportPathOneOverTheLongest", {"--report", PathOfLength(4096)},
                    "bad value for --report: 4096 characters (a path of at most 4095)"},
        CommandLine{"UiDumpPathOneOverTheLongest", {"--ui-dump", PathOfLength(4096)},
                    "bad value for --ui-dump: 4096 characters (a path of at most 4095)"},
        CommandLine{"LogPathOneOverTheLongest", {"--log", PathOfLength(4096)},
                    "bad value for --log: 4096 characters (a path of at most 4095)"},
        CommandLine{"ScreenshotPathOneOverTheLongest", {"--screenshot", PathOfLength(4096)},
                    "bad value for --screenshot: 4096 characters (a path of at most 4095)"},
        CommandLine{"EmptyInput", {"--input", ""}, "bad value for --input: ''"},
        CommandLine{"EmptyReportAfterEquals", {"--report="}, "bad value for --report: ''"},
        CommandLine{"StepOfNearlyNothing", {"--fixed-dt", "1e-300", "--until-result"},
                    "bad value for --fixed-dt: '1e-300' (0.001 to 0.1 s)"},
        CommandLine{"StepBelowADouble", {"--fixed-dt", "1e-400"}, "bad value for --fixed-dt: '1e-400' (0.001 to 0.1 s)"},
        CommandLine{"StepJustUnderAMillisecond", {"--fixed-dt", "0.00099"},
                    "bad value for --fixed-dt: '0.00099' (0.001 to 0.1 s)"},
        CommandLine{"OneSecondSteps", {"--fixed-dt", "1"}, "bad value for --fixed-dt: '1' (0.001 to 0.1 s)"},
        CommandLine{"StepAsAFraction", {"--fixed-dt", "1/60"}, "bad value for --fixed-dt: '1/60' (0.001 to 0.1 s)"},
        CommandLine{"StepInHex", {"--fixed-dt", "0x1p-6"}, "bad value for --fixed-dt: '0x1p-6' (0.001 to 0.1 s)"},
        CommandLine{"SecondsPastADay", {"--seconds", "86400.5"}, "bad value for --seconds: '86400.5' (0 to 86400 s)"},
        CommandLine{"SecondsWithASpace", {"--seconds", " 5"}, "bad value for --seconds: ' 5' (0 to 86400 s)"},
        CommandLine{"FramesPastADay", {"--frames", "86400001"}, "bad value for --frames: '86400001' (0 to 86400000)"},
        CommandLine{"FramesBeyond64Bits", {"--frames", "9223372036854775808"},
                    "bad value for --frames: '9223372036854775808' (0 to 86400000)"},
        CommandLine{"ScreenshotAfterTheEndOfTime", {"--screenshot", "x.png", "--at", "1e300"},
                    "bad value for --at: '1e300' (0 to 86400 s)"},
        CommandLine{"NegativeLevel", {"--level", "-5"}, "bad value for --level: '-5' (1 to 50)"},
        CommandLine{"LevelBeyond32Bits", {"--level", "4294967297"}, "bad value for --level: '4294967297' (1 to 50)"},
        CommandLine{"SeedWithAPlus", {"--seed", "+7"}, "bad value for --seed: '+7'"},
        CommandLine{"HugeSeedIsNotEchoed", {"--seed", Repeated('9', 20000)}, "bad value for --seed: 20000 characters"},
        CommandLine{"UnknownScene", {"--scene", "Credits"},
                    "bad value for --scene: 'Credits' (MainMenu, GamePlay, Endless, EndlessBoss, Shop, LuckyWheel or Gallery)"},
        CommandLine{"ReportFollowedByAnOption", {"--report", "--headless"}, "option --report needs a value"},
        CommandLine{"StoreFollowedByACommand", {"--store", "--until-result", "store", "dump"},
                    "option --store needs a value"},
        CommandLine{"TimeServerPortPastTheLast", {"time-server", "--port", "65536"},
                    "time-server: bad port '65536' (0 to 65535)"},
        CommandLine{"TimeServerHostFollowedByAnOption", {"time-server", "--host", "--port", "80"},
                    "time-server: --host needs a value"},
        CommandLine{"TimeServerHugeHost", {"time-server", "--host", Repeated('h', 254)},
                    "time-server: bad --host 254 characters (a name or address of at most 253 characters)"},
        CommandLine{"TimeServerHostWithASpace", {"time-server", "--host", "0.0.0.0 x"},
                    "time-server: bad --host '0.0.0.0 x' (a name or address of at most 253 characters)"}),
    testing_support::CaseName<CommandLine>);

// An answer the command line takes but the desktop service did not know would be
// dropped without a word: every one it takes must be one the service reads.
TEST(ServiceAnswers, EveryAnswerTheCommandLineTakesIsOneTheServiceKnows) {
    // Ties one option to the words it takes and to the engine's parser for the same words.
    struct Answers {
        const char* flag;
        std::vector<std::string> values;
        // A plain function pointer is enough because the lambdas below capture nothing. They turn
        // the results of the different parsers into a bool, so that one loop can handle them all.
        bool (*known)(const std::string&);
    };
    // The words are listed by hand, as nothing here can ask ParseOptions what it accepts. A new
    // answer on the command line is covered only once it is added to this table. The check runs
    // one way: a word that only the service knows is not reported.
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
            // Made anew for each value, so a failure cannot show the message of an earlier one.
            std::string error;
            // The first check keeps the table honest, since a word the command line refuses has no
            // place in it; the second is the point of the test. Both are EXPECT, so one bad word
            // does not hide the ones after it.
            EXPECT_TRUE(brawler::ParseOptions({a.flag, value}, error)) << a.flag << ' ' << value << ": " << error;
            EXPECT_TRUE(a.known(value)) << a.flag << ' ' << value;
        }
    }
}

} // namespace
