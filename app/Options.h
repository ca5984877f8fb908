#pragma once
#include <optional>
#include <string>
#include <vector>

namespace brawler {

// The brawler command line.
struct Options {
    bool help = false;
    bool headless = false;
    std::optional<std::string> store;
    std::optional<std::string> data;
    std::optional<unsigned long long> seed;
    std::optional<std::string> scene;
    std::optional<int> level;
    std::optional<std::string> autoplay;     // good, idle, mash or keys
    std::optional<std::string> input;
    std::optional<std::string> ads;          // finish, skip or fail
    std::optional<std::string> iap;          // approve, cancel, defer, fail or offline
    std::optional<std::string> signIn;       // ok or fail
    std::optional<std::string> share;        // copy or cancel
    std::optional<std::string> timeUrl;
    // The shared game service's address, kept in the save as its setting; empty
    // ("off") turns the shared boards off.
    std::optional<std::string> gameService;
    std::optional<long long> frames;
    std::optional<double> seconds;
    bool untilResult = false;
    std::optional<double> fixedDt;
    bool render = false;
    std::optional<std::string> screenshot;
    std::optional<double> at;
    std::optional<std::string> report;
    std::optional<std::string> log;
    std::optional<std::string> uiDump;
    // The fight's replay: saved at exit, or played back instead of the player.
    std::optional<std::string> record;
    std::optional<std::string> replay;
    // "verify" and its replay file.
    std::optional<std::string> verify;
    // "time-server" (or "serve"), its address and the web build it serves.
    bool timeServer = false;
    std::string timeServerHost = "127.0.0.1";
    int timeServerPort = 0;
    std::optional<std::string> timeServerWeb;
    // The game service's database: "sqlite:PATH" or "redis://HOST:PORT"; by default
    // service.db beside the settings file.
    std::optional<std::string> serviceDb;
    // Information lines on the terminal too, not only warnings and errors.
    bool verbose = false;
    // "store" and what follows it.
    std::vector<std::string> storeCommand;
    // "purchases" or "scores": the desktop services' records.
    std::optional<std::string> serviceCommand;
};

// Parses argv; on a bad flag or value returns nothing and sets error to one line.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
const char* UsageText();

} // namespace brawler
