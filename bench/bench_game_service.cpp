// The game service under load on loopback, on SQLite and on Redis (a redis-server of
// its own). Many players sign in, submit runs (judged by a stand-in verifier that
// parses the replay, until the game's verifier is wired in) and read the boards at
// once through HTTP; then boards of 10^3 to 10^6 entries, seeded straight through the
// store, show how rank look-ups and board reads grow. Bounded in count and in time.
// With --replay FILE (a replay `brawler --record` wrote) every submission is that
// replay, judged by the game's own verifier as `brawler serve` judges it.
// usage: bench_game_service [--clients N] [--players N] [--seconds S] [--largest N] [--replay FILE]
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/ReplayCheck.h"
#include "engine/net/LoopbackClient.h"
#include "engine/net/TimeServer.h"
#include "service/BoardStore.h"
#include "service/GameService.h"
#include "service/LocalRedis.h"
#include "service/PlayerId.h"

namespace {

using Clock = std::chrono::steady_clock;
using nlohmann::json;

struct Settings {
    int clients = 16;
    int players = 400;
    double seconds = 20;
    long long largest = 1000000;
    std::string replay; // a recorded replay's JSON, when given
};

// A replay as the stand-in verifier reads it, padded to a recorded run's size; or
// the recorded one, under its own id.
std::string Replay(int level, const std::string& id, const std::string& recorded = "") {
    if (!recorded.empty()) {
        json replay = json::parse(recorded);
        replay["id"] = id;
        return replay.dump();
    }
    json inputs = json::array();
    for (int i = 0; i < 300; ++i) inputs.push_back({{"frame", i * 7}, {"side", i % 2 ? "left" : "right"}});
    return json{{"id", id}, {"rules", 1}, {"seed", level * 7919}, {"inputs", inputs},
                {"result", {{"won", true}, {"level", level}, {"coins", 10 + level}}}}
        .dump();
}

service::SubmissionVerdict StandInVerifier(const std::string& text) {
    const json replay = json::parse(text);
    service::SubmissionVerdict verdict;
    verdict.accepted = replay.at("inputs").size() > 0;
    verdict.won = replay.at("result").at("won").get<bool>();
    verdict.level = replay.at("result").at("level").get<int>();
    verdict.coins = replay.at("result").at("coins").get<long long>();
    return verdict;
}

struct Answer {
    int status = 0;
    std::string body;
};

Answer Http(int port, const std::string& method, const std::string& target, const std::string& body,
            const std::string& auth) {
    const engine::Socket s = engine::LoopbackClient::Connect(port);
    if (!s.Valid()) return {};
    const std::string request = method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " +
                                std::to_string(body.size()) + "\r\n" +
                                (auth.empty() ? "" : "Authorization: " + auth + "\r\n") + "\r\n" + body;
    if (!engine::LoopbackClient::SendAll(s, request)) return {};
    const std::string text = engine::LoopbackClient::ReadAll(s, 10000);
    if (text.size() < 12) return {};
    const std::size_t bodyAt = text.find("\r\n\r\n");
    return {std::atoi(text.c_str() + 9), bodyAt == std::string::npos ? "" : text.substr(bodyAt + 4)};
}

// Latencies in microseconds, by kind of request.
struct Samples {
    std::vector<double> submit, read, signin;
    void Add(const Samples& other) {
        submit.insert(submit.end(), other.submit.begin(), other.submit.end());
        read.insert(read.end(), other.read.begin(), other.read.end());
        signin.insert(signin.end(), other.signin.begin(), other.signin.end());
    }
};

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(p * double(values.size())))];
}

double Since(Clock::time_point start) { return std::chrono::duration<double, std::micro>(Clock::now() - start).count(); }

void Print(const char* backend, const char* kind, const std::vector<double>& us, double seconds) {
    std::printf("%-7s %-8s %7zu requests %9.0f /s   p50 %8.2f ms   p99 %8.2f ms\n", backend, kind, us.size(),
                double(us.size()) / seconds, Percentile(us, 0.5) / 1000, Percentile(us, 0.99) / 1000);
}

// Each client plays its share of the players: sign in, then for each level a
// submission and a read of the level board as that player.
Samples Client(int port, int players, int levels, const std::string& recorded, Clock::time_point deadline,
               std::atomic<int>& failures) {
    Samples samples;
    for (int p = 0; p < players && Clock::now() < deadline; ++p) {
        auto start = Clock::now();
        const Answer signin = Http(port, "POST", "/v1/signin", "{}", "");
        samples.signin.push_back(Since(start));
        if (signin.status != 200) {
            ++failures;
            continue;
        }
        const json me = json::parse(signin.body);
        const std::string auth = "Bearer " + me["player"].get<std::string>() + "." + me["token"].get<std::string>();
        for (int level = 1; level <= levels && Clock::now() < deadline; ++level) {
            const std::string replay = Replay(level, "run-" + std::to_string(level), recorded);
            start = Clock::now();
            if (Http(port, "POST", "/v1/submit", replay, auth).status != 200) ++failures;
            samples.submit.push_back(Since(start));
            start = Clock::now();
            if (Http(port, "GET", "/v1/boards/level?top=10&around=5", "", auth).status != 200) ++failures;
            samples.read.push_back(Since(start));
        }
    }
    return samples;
}

void LoadTest(const char* backend, const engine::TimeServer& server, const Settings& settings) {
    constexpr int kLevels = 5;
    const auto start = Clock::now();
    const auto deadline = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(settings.seconds));
    std::atomic<int> failures{0};
    std::vector<Samples> perClient(std::size_t(settings.clients));
    std::vector<std::thread> clients;
    for (int c = 0; c < settings.clients; ++c)
        clients.emplace_back([&, c] {
            perClient[std::size_t(c)] =
                Client(server.Port(), settings.players / settings.clients, kLevels, settings.replay, deadline, failures);
        });
    for (std::thread& t : clients) t.join();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    Samples all;
    for (const Samples& s : perClient) all.Add(s);
    std::printf("%s: %d clients at once, %zu players, %.1f s, %d failed, %s\n", backend, settings.clients,
                all.signin.size(), seconds, failures.load(),
                settings.replay.empty() ? "stand-in verifier" : "the game's replay verifier");
    Print(backend, "sign-in", all.signin, seconds);
    Print(backend, "submit", all.submit, seconds);
    Print(backend, "read", all.read, seconds);
}

// Seeds the coins board to each size in turn, then times rank look-ups of random
// players and reads of 11 entries around a random rank through the store, and whole
// board reads (top 10, a player's rank and the 11 around it) through HTTP.
void BoardSizes(const char* backend, const std::shared_ptr<service::BoardStore>& store, const engine::TimeServer& server,
                const Settings& settings) {
    const json me = json::parse(Http(server.Port(), "POST", "/v1/signin", "{}", "").body);
    const std::string auth = "Bearer " + me["player"].get<std::string>() + "." + me["token"].get<std::string>();
    Http(server.Port(), "POST", "/v1/submit", Replay(1, "sizes"), auth); // 11 coins: low on the board
    std::mt19937_64 random(7);
    std::vector<std::string> seeded;
    const auto board = service::Board::Coins;
    for (long long size = 1000; size <= settings.largest; size *= 10) {
        std::vector<service::ScoreUpdate> scores;
        const auto seedStart = Clock::now();
        while (std::ssize(seeded) + std::ssize(scores) < size) {
            const std::string id = service::PlayerId::Text(random());
            scores.push_back({id, (long long)(random() % 100000)});
        }
        store->SetScores(board, scores);
        for (const auto& s : scores) seeded.push_back(s.player);
        const double seedSeconds = Since(seedStart) / 1e6;
        std::vector<double> lookups;
        const auto lookStart = Clock::now();
        for (int i = 0; i < 2000 && Since(lookStart) < 10e6; ++i) {
            const std::string& player = seeded[random() % seeded.size()];
            const auto start = Clock::now();
            if (!store->Find(board, player)) std::printf("%s: %s is missing\n", backend, player.c_str());
            lookups.push_back(Since(start));
        }
        std::vector<double> ranges;
        for (int i = 0; i < 500; ++i) {
            const long long rank = 1 + (long long)(random() % std::uint64_t(size));
            const auto start = Clock::now();
            store->Range(board, std::max(1LL, rank - 5), 11);
            ranges.push_back(Since(start));
        }
        std::vector<double> reads;
        for (int i = 0; i < 300; ++i) {
            const auto start = Clock::now();
            Http(server.Port(), "GET", "/v1/boards/coins?top=10&around=5", "", auth);
            reads.push_back(Since(start));
        }
        std::printf("%-7s %8lld entries (seeded in %5.1f s): rank look-up p50 %6.3f ms p99 %6.3f ms;"
                    " 11 around p50 %6.3f ms p99 %6.3f ms; HTTP board read p50 %6.3f ms p99 %6.3f ms\n",
                    backend, store->Total(board), seedSeconds, Percentile(lookups, 0.5) / 1000,
                    Percentile(lookups, 0.99) / 1000, Percentile(ranges, 0.5) / 1000, Percentile(ranges, 0.99) / 1000,
                    Percentile(reads, 0.5) / 1000, Percentile(reads, 0.99) / 1000);
    }
}

bool ParseSettings(int argc, char** argv, Settings& s) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const double value = std::atof(argv[i + 1]);
        if (flag == "--replay") {
            std::ifstream in(argv[i + 1], std::ios::binary);
            s.replay.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            if (!json::accept(s.replay)) return false;
            continue;
        }
        if (flag == "--clients") s.clients = std::clamp(int(value), 1, 256);
        else if (flag == "--players") s.players = std::clamp(int(value), 1, 100000);
        else if (flag == "--seconds") s.seconds = std::clamp(value, 1.0, 300.0);
        else if (flag == "--largest") s.largest = std::clamp((long long)value, 1000LL, 10000000LL);
        else return false;
    }
    return argc % 2 == 1;
}

void Measure(const char* backend, const std::string& address, const Settings& settings) {
    std::string error;
    std::shared_ptr<service::BoardStore> store = service::BoardStore::Open(address, error);
    if (!store) {
        std::printf("%s: %s\n", backend, error.c_str());
        return;
    }
    service::ServiceLimits limits;
    // Every client is 127.0.0.1 here: the limits per address and per player would
    // measure themselves.
    limits.requestsPerMinute = 1e9;
    limits.submitsPerMinute = 1e9;
    engine::ServerLimits serverLimits;
    serverLimits.maxConnections = 4096;
    engine::TimeServer server(&engine::TimeServer::UtcNow, serverLimits);
    server.Mount(std::make_shared<service::GameService>(
        store, settings.replay.empty() ? service::SubmissionCheck(&StandInVerifier) : brawler::ReplayCheck::Forked(), limits));
    if (!server.Start("127.0.0.1", 0)) {
        std::printf("%s: cannot listen\n", backend);
        return;
    }
    LoadTest(backend, server, settings);
    BoardSizes(backend, store, server, settings);
}

} // namespace

int main(int argc, char** argv) {
    Settings settings;
    if (!ParseSettings(argc, argv, settings)) {
        std::fprintf(stderr, "usage: bench_game_service [--clients N] [--players N] [--seconds S] [--largest N]"
                             " [--replay FILE]\n");
        return 2;
    }
    const auto folder = std::filesystem::temp_directory_path() / ("brawler-bench-service-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    Measure("sqlite", "sqlite:" + (folder / "boards.db").string(), settings);
    std::filesystem::remove_all(folder);
    service::LocalRedis redis;
    if (redis.Running()) Measure("redis", redis.Address(), settings);
    else std::printf("redis: redis-server %s\n", service::LocalRedis::Installed() ? "did not start" : "is not installed");
    return 0;
}
