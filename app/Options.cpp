#include "app/Options.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

namespace brawler {
namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    if constexpr (std::is_floating_point_v<T>) {
        try {
            std::size_t used = 0;
            out = T(std::stod(text, &used));
            return used == text.size() && std::isfinite(double(out));
        } catch (...) {
            return false;
        }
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

// "time-server [--host ADDR] [--port N] [--web DIR]": port 0 (the default) takes any
// free one.
bool ParseTimeServer(const std::vector<std::string>& rest, Options& o, std::string& error) {
    o.timeServer = true;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const std::string& flag = rest[i];
        if (flag != "--host" && flag != "--port" && flag != "--web") {
            error = "time-server: unknown option '" + flag + "' (--host ADDR, --port N, --web DIR)";
            return false;
        }
        if (i + 1 >= rest.size()) {
            error = "time-server: " + flag + " needs a value";
            return false;
        }
        const std::string& value = rest[++i];
        if (flag == "--host") {
            if (value.empty()) {
                error = "time-server: empty --host";
                return false;
            }
            o.timeServerHost = value;
        } else if (flag == "--web") {
            if (value.empty()) {
                error = "time-server: empty --web";
                return false;
            }
            o.timeServerWeb = value;
        } else if (int port = 0; !ParseNumber(value, port) || port < 0 || port > 65535) {
            error = "time-server: bad port '" + value + "' (0 to 65535)";
            return false;
        } else {
            o.timeServerPort = port;
        }
    }
    return true;
}

} // namespace

const char* UsageText() {
    return "usage: brawler [--headless] [--store PATH] [--data DIR] [--seed N] [--scene NAME] [--level N]\n"
           "               [--autoplay[=good|idle|mash|keys]] [--input FILE] [--ads finish|skip|fail]\n"
           "               [--iap approve|cancel|defer|fail|offline] [--sign-in ok|fail] [--share copy|cancel]\n"
           "               [--time-url URL] [--frames N | --seconds S | --until-result] [--fixed-dt S]\n"
           "               [--render] [--screenshot FILE [--at S]] [--report FILE] [--ui-dump FILE] [--log FILE]\n"
           "               [--verbose]\n"
           "       brawler [--store PATH] store dump | get KEY | set KEY int|string VALUE | delete KEY | clear\n"
           "       brawler [--store PATH] purchases | scores\n"
           "       brawler time-server|serve [--host ADDR] [--port N] [--web DIR]   (answers UTC)\n";
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    using Setter = std::function<bool(const std::string&)>;
    const std::map<std::string, Setter> valued = {
        {"--store", [&](const std::string& v) { o.store = v; return !v.empty(); }},
        {"--data", [&](const std::string& v) { o.data = v; return !v.empty(); }},
        {"--seed", [&](const std::string& v) { unsigned long long n; return ParseNumber(v, n) && (o.seed = n, true); }},
        {"--scene", [&](const std::string& v) { o.scene = v; return !v.empty(); }},
        {"--level", [&](const std::string& v) { int n; return ParseNumber(v, n) && n >= 1 && n <= 50 && (o.level = n, true); }},
        {"--input", [&](const std::string& v) { o.input = v; return !v.empty(); }},
        {"--ads", [&](const std::string& v) { o.ads = v; return OneOf(v, {"finish", "skip", "fail"}); }},
        {"--iap", [&](const std::string& v) { o.iap = v; return OneOf(v, {"approve", "cancel", "defer", "fail", "offline"}); }},
        {"--sign-in", [&](const std::string& v) { o.signIn = v; return OneOf(v, {"ok", "fail"}); }},
        {"--share", [&](const std::string& v) { o.share = v; return OneOf(v, {"copy", "cancel"}); }},
        {"--time-url", [&](const std::string& v) { o.timeUrl = v; return !v.empty(); }},
        {"--frames", [&](const std::string& v) { long long n; return ParseNumber(v, n) && n >= 0 && (o.frames = n, true); }},
        {"--seconds", [&](const std::string& v) { double s; return ParseNumber(v, s) && s >= 0 && (o.seconds = s, true); }},
        {"--fixed-dt", [&](const std::string& v) { double s; return ParseNumber(v, s) && s > 0 && s <= 1 && (o.fixedDt = s, true); }},
        {"--screenshot", [&](const std::string& v) { o.screenshot = v; return !v.empty(); }},
        {"--at", [&](const std::string& v) { double s; return ParseNumber(v, s) && s >= 0 && (o.at = s, true); }},
        {"--report", [&](const std::string& v) { o.report = v; return !v.empty(); }},
        {"--log", [&](const std::string& v) { o.log = v; return !v.empty(); }},
        {"--ui-dump", [&](const std::string& v) { o.uiDump = v; return !v.empty(); }},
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
            if (i + 1 != args.size()) {
                error = a + " takes no arguments";
                return std::nullopt;
            }
            o.serviceCommand = a;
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
                error = "bad value for --autoplay: '" + *o.autoplay + "' (good, idle, mash or keys)";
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
            if (i + 1 >= args.size()) {
                error = "option " + name + " needs a value";
                return std::nullopt;
            }
            value = args[++i];
        }
        if (!it->second(value)) {
            error = "bad value for " + name + ": '" + value + "'";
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
    return o;
}

} // namespace brawler
