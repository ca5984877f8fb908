#include "app/Options.h"

#include <algorithm>
#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <map>

#include "app/UserPath.h"
#include "engine/net/HttpText.h"
#include "game/core/SceneNames.h"

namespace brawler {
namespace {

// The step of a fixed-step run. The live loop never steps more than 0.1 s, so the
// fight is never asked to move further in one frame than that; below a millisecond a
// second of play costs thousands of frames, and a step of nearly nothing never ends.
constexpr double kShortestStep = 0.001;
constexpr double kLongestStep = 0.1;
// No run plays a day of game time; a longer one would only look hung. A day at the
// shortest step bounds the frames.
constexpr double kLongestRun = 86400;
constexpr long long kMostFrames = 86'400'000;
// An address no time service needs to exceed, and the longest host name there is:
// the time client's own bounds.
constexpr std::size_t kLongestUrl = engine::kMaxUrlLength;
constexpr std::size_t kLongestHost = engine::kMaxHostLength;

// Whole numbers go through from_chars; reals through strtod, because not every
// standard library the game is built with (the web build's among them) parses reals
// with from_chars. Either way the whole text must be the number: no sign of +, no
// spaces, no hex.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    if constexpr (std::is_floating_point_v<T>) {
        if (text.empty() || text.find_first_not_of("0123456789.eE-") != std::string::npos) return false;
        char* end = nullptr;
        errno = 0;
        const double value = std::strtod(text.c_str(), &end);
        if (errno == ERANGE || end != text.c_str() + text.size() || !std::isfinite(value)) return false;
        out = T(value);
        return true;
    } else {
        const auto* end = text.data() + text.size();
        const auto [p, ec] = std::from_chars(text.data(), end, out);
        return ec == std::errc() && p == end;
    }
}

bool OneOf(const std::string& v, std::initializer_list<const char*> allowed) {
    for (const char* a : allowed)
        if (v == a) return true;
    return false;
}

// A word after an option that is itself an option means the value was left out: a
// file really named "--headless" can still be given as --report=--headless.
bool LooksLikeAnOption(const std::string& word) { return word.rfind("--", 0) == 0; }

// What follows "bad value for --x: ": the value, unless it is too long to be read on
// one line, and what would be taken where that helps.
std::string Refused(const std::string& value, const std::string& hint = "") {
    std::string text = value.size() <= 80 ? "'" + value + "'" : std::to_string(value.size()) + " characters";
    return hint.empty() ? text : text + " (" + hint + ")";
}

// Why the time service cannot be asked at url, "" when it can. An address no HTTP
// client should be handed is refused here, before the game starts.
std::string UrlProblem(const std::string& url) {
    if (url.size() > kLongestUrl)
        return Refused(url, "an address of at most " + std::to_string(kLongestUrl) + " characters");
    for (const char c : url)
        if (static_cast<unsigned char>(c) <= ' ' || static_cast<unsigned char>(c) >= 0x7f)
            return Refused(url, "spaces and control characters have no place in an address");
    engine::HttpAddress address;
    std::string error;
    if (engine::ParseHttpAddress(url, address, error)) return "";
    // The client refuses the same addresses; here the refusal says what would do.
    if (address.host.size() > kLongestHost)
        return "a host of " + std::to_string(address.host.size()) + " characters (at most " +
               std::to_string(kLongestHost) + ")";
    if (!address.host.empty() && !engine::IsHttpHost(address.host))
        return Refused(url, "a host of letters, digits, dots and dashes");
    return Refused(url, "http:// or https://, a host and an optional port from 1 to 65535");
}

// Each option's setter takes the value into its field, or says why it cannot (what
// follows "bad value for --x: ").
using Setter = std::function<std::string(const std::string&)>;

Setter Path(std::optional<std::string>& field) {
    return [&field](const std::string& v) {
        if (v.empty()) return Refused(v);
        if (std::string problem = UserPath::LengthProblem(v); !problem.empty()) return problem;
        field = v;
        return std::string();
    };
}

Setter Choice(std::optional<std::string>& field, std::vector<std::string> allowed, const std::string& hint = "") {
    return [&field, allowed = std::move(allowed), hint](const std::string& v) {
        if (std::find(allowed.begin(), allowed.end(), v) == allowed.end()) return Refused(v, hint);
        field = v;
        return std::string();
    };
}

template <class T>
Setter Number(std::optional<T>& field, T lowest, T highest, const std::string& hint = "") {
    return [&field, lowest, highest, hint](const std::string& v) {
        T n{};
        if (!ParseNumber(v, n) || n < lowest || n > highest) return Refused(v, hint);
        field = n;
        return std::string();
    };
}

Setter Url(std::optional<std::string>& field) {
    return [&field](const std::string& v) {
        if (std::string problem = UrlProblem(v); !problem.empty()) return problem;
        field = v;
        return std::string();
    };
}

// The game service's address, or "off" (kept as empty) to turn the shared boards off.
Setter ServiceUrl(std::optional<std::string>& field) {
    return [&field, url = Url(field)](const std::string& v) {
        if (v != "off") return url(v);
        field = "";
        return std::string();
    };
}

// "serve [--host ADDR] [--port N] [--web DIR] [--db sqlite:PATH|redis://HOST:PORT]":
// port 0 (the default) takes any free one.
bool ParseTimeServer(const std::vector<std::string>& rest, Options& o, std::string& error) {
    o.timeServer = true;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const std::string& flag = rest[i];
        if (flag != "--host" && flag != "--port" && flag != "--web" && flag != "--db") {
            error = "time-server: unknown option '" + flag + "' (--host ADDR, --port N, --web DIR, --db DATABASE)";
            return false;
        }
        if (i + 1 >= rest.size() || LooksLikeAnOption(rest[i + 1])) {
            error = "time-server: " + flag + " needs a value";
            return false;
        }
        const std::string& value = rest[++i];
        if (flag == "--host") {
            if (value.empty()) {
                error = "time-server: empty --host";
                return false;
            }
            // A listening address may also be a bare IPv6 one, "::1".
            const bool address = value.find_first_not_of("0123456789abcdefABCDEF:.") == std::string::npos;
            if (value.size() > kLongestHost || !(address || engine::IsHttpHost(value))) {
                error = "time-server: bad --host " + Refused(value, "a name or address of at most " +
                                                                        std::to_string(kLongestHost) + " characters");
                return false;
            }
            o.timeServerHost = value;
        } else if (flag == "--web") {
            if (value.empty()) {
                error = "time-server: empty --web";
                return false;
            }
            o.timeServerWeb = value;
        } else if (flag == "--db") {
            if (!(value.rfind("sqlite:", 0) == 0 && value.size() > 7) && value.rfind("redis://", 0) != 0) {
                error = "time-server: bad --db " + Refused(value, "sqlite:PATH or redis://HOST:PORT");
                return false;
            }
            o.serviceDb = value;
        } else if (int port = 0; !ParseNumber(value, port) || port < 0 || port > 65535) {
            error = "time-server: bad port '" + value + "' (0 to 65535)";
            return false;
        } else {
            o.timeServerPort = port;
        }
    }
    return true;
}

// "scores --game-service URL": the shared boards instead of the local ones.
std::optional<Options> ParseScores(const std::vector<std::string>& rest, Options& o, std::string& error) {
    std::string value;
    if (rest.size() == 2 && rest[0] == "--game-service") value = rest[1];
    else if (rest.size() == 1 && rest[0].rfind("--game-service=", 0) == 0) value = rest[0].substr(15);
    else {
        error = "scores takes no arguments but --game-service URL";
        return std::nullopt;
    }
    if (const std::string problem = Url(o.gameService)(value); !problem.empty()) {
        error = "bad value for --game-service: " + problem;
        return std::nullopt;
    }
    return o;
}

// Why --record or --replay cannot go with the rest of the line, "" when they can. A
// replay brings its own start, seed and input; a recording is of a fight, from its start.
std::string ReplayProblem(const Options& o) {
    if (o.replay && (o.record || o.autoplay || o.input || o.level || o.scene || o.seed))
        return "--replay brings its own start, seed and input: no --record, --autoplay, --input, --level, --scene or --seed with it";
    const bool endless = o.scene && (*o.scene == SceneNames::kEndless || *o.scene == SceneNames::kEndlessBoss);
    if (o.record && !o.level && !endless)
        return "--record records a fight: start it with --level N or --scene Endless|EndlessBoss";
    return "";
}

} // namespace

const char* UsageText() {
    return "usage: brawler [--headless] [--store PATH] [--data DIR] [--seed N] [--scene NAME] [--level N]\n"
           "               [--autoplay[=good|idle|mash|keys]] [--input FILE] [--ads finish|skip|fail]\n"
           "               [--iap approve|cancel|defer|fail|offline] [--sign-in ok|fail] [--share copy|cancel]\n"
           "               [--time-url URL] [--game-service URL|off] [--frames N | --seconds S | --until-result] [--fixed-dt S]\n"
           "               [--render] [--screenshot FILE [--at S]] [--report FILE] [--ui-dump FILE] [--log FILE]\n"
           "               [--record FILE | --replay FILE] [--verbose]\n"
           "       brawler [--store PATH] store dump | get KEY | set KEY int|string VALUE | delete KEY | clear\n"
           "       brawler [--store PATH] purchases | scores [--game-service URL]\n"
           "       brawler verify REPLAY\n"
           "       brawler serve|time-server [--host ADDR] [--port N] [--web DIR]\n"
           "               [--db sqlite:PATH|redis://HOST:PORT]   (the game service and the time in UTC)\n";
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    const auto seconds = "0 to " + std::to_string(int(kLongestRun)) + " s";
    const std::map<std::string, Setter> valued = {
        {"--store", Path(o.store)},
        {"--data", Path(o.data)},
        {"--seed", Number(o.seed, 0ull, std::numeric_limits<unsigned long long>::max())},
        {"--scene", Choice(o.scene,
                           {SceneNames::kMainMenu, SceneNames::kGamePlay, SceneNames::kEndless, SceneNames::kEndlessBoss,
                            SceneNames::kShop, SceneNames::kLuckyWheel, SceneNames::kGallery},
                           "MainMenu, GamePlay, Endless, EndlessBoss, Shop, LuckyWheel or Gallery")},
        {"--level", Number(o.level, 1, 50, "1 to 50")},
        {"--input", Path(o.input)},
        {"--ads", Choice(o.ads, {"finish", "skip", "fail"})},
        {"--iap", Choice(o.iap, {"approve", "cancel", "defer", "fail", "offline"})},
        {"--sign-in", Choice(o.signIn, {"ok", "fail"})},
        {"--share", Choice(o.share, {"copy", "cancel"})},
        {"--time-url", Url(o.timeUrl)},
        {"--game-service", ServiceUrl(o.gameService)},
        {"--frames", Number(o.frames, 0ll, kMostFrames, "0 to " + std::to_string(kMostFrames))},
        {"--seconds", Number(o.seconds, 0.0, kLongestRun, seconds)},
        {"--fixed-dt", Number(o.fixedDt, kShortestStep, kLongestStep, "0.001 to 0.1 s")},
        {"--screenshot", Path(o.screenshot)},
        {"--at", Number(o.at, 0.0, kLongestRun, seconds)},
        {"--report", Path(o.report)},
        {"--log", Path(o.log)},
        {"--ui-dump", Path(o.uiDump)},
        {"--record", Path(o.record)},
        {"--replay", Path(o.replay)},
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "store") {
            o.storeCommand.assign(args.begin() + long(i) + 1, args.end());
            if (o.storeCommand.empty()) {
                error = "store needs a command: dump, get, set, delete or clear";
                return std::nullopt;
            }
            return o;
        }
        if (a == "purchases" || a == "scores") {
            o.serviceCommand = a;
            if (a == "scores" && i + 1 < args.size()) return ParseScores({args.begin() + long(i) + 1, args.end()}, o, error);
            if (i + 1 != args.size()) {
                error = a + " takes no arguments";
                return std::nullopt;
            }
            return o;
        }
        if (a == "verify") {
            if (i + 2 != args.size() || args[i + 1].empty()) {
                error = "verify takes one replay file";
                return std::nullopt;
            }
            o.verify = args[i + 1];
            return o;
        }
        if (a == "time-server" || a == "serve") {
            if (!ParseTimeServer(std::vector<std::string>(args.begin() + long(i) + 1, args.end()), o, error))
                return std::nullopt;
            return o;
        }
        if (a == "--help" || a == "-h") { o.help = true; continue; }
        if (a == "--headless") { o.headless = true; continue; }
        if (a == "--render") { o.render = true; continue; }
        if (a == "--verbose") { o.verbose = true; continue; }
        if (a == "--until-result") { o.untilResult = true; continue; }
        if (a == "--autoplay") { o.autoplay = "good"; continue; }
        if (a.rfind("--autoplay=", 0) == 0) {
            o.autoplay = a.substr(11);
            if (!OneOf(*o.autoplay, {"good", "idle", "mash", "keys"})) {
                error = "bad value for --autoplay: " + Refused(*o.autoplay, "good, idle, mash or keys");
                return std::nullopt;
            }
            continue;
        }
        std::string name = a, value;
        bool inlineValue = false;
        if (const auto eq = a.find('='); a.rfind("--", 0) == 0 && eq != std::string::npos) {
            name = a.substr(0, eq);
            value = a.substr(eq + 1);
            inlineValue = true;
        }
        const auto it = valued.find(name);
        if (it == valued.end()) {
            error = "unknown option '" + a + "' (see --help)";
            return std::nullopt;
        }
        if (!inlineValue) {
            if (i + 1 >= args.size() || LooksLikeAnOption(args[i + 1])) {
                error = "option " + name + " needs a value";
                return std::nullopt;
            }
            value = args[++i];
        }
        if (const std::string problem = it->second(value); !problem.empty()) {
            error = "bad value for " + name + ": " + problem;
            return std::nullopt;
        }
    }
    int stops = (o.frames ? 1 : 0) + (o.seconds ? 1 : 0) + (o.untilResult ? 1 : 0);
    if (stops > 1) {
        error = "choose one of --frames, --seconds and --until-result";
        return std::nullopt;
    }
    if (o.at && !o.screenshot) {
        error = "--at needs --screenshot";
        return std::nullopt;
    }
    if (const std::string problem = ReplayProblem(o); !problem.empty()) {
        error = problem;
        return std::nullopt;
    }
    return o;
}

} // namespace brawler
