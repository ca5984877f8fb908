/*
 * Serves sign-in, submission and board answers over HTTP from a background thread, while the
 * test's own thread reads counters and recorded requests. A sign-in issues the id and token that
 * Submit and Board later check through PlayerOf; what Submit takes goes into scores_, from which
 * Board builds its ranking. Handlers and accessors share the state behind mutex_, so both sides
 * lock it. Start has to return true before Url gives a usable address, and Stop ends the thread.
 */
#pragma once
#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include <httplib.h>
#include <nlohmann/json.hpp>

namespace testing_support {

// A small stand-in for the shared game service on a loopback port, answering its API
// as agreed: sign-in hands out a new player, a submission is taken by its id (a
// resend changes nothing) and puts its claim on the boards, the boards answer their
// best entries. The statuses of the next submissions can be scripted.
class FakeGameService {
public:
    // A status of 200 lets the submission go on to the normal handling; another one ends it there.
    // A non-empty retryAfter is sent as the Retry-After header with either.
    struct Scripted {
        int status = 200;
        std::string retryAfter;
    };

    FakeGameService() {
        server_.Post("/v1/signin", [this](const httplib::Request&, httplib::Response& r) { SignIn(r); });
        server_.Post("/v1/submit", [this](const httplib::Request& q, httplib::Response& r) { Submit(q, r); });
        server_.Get(R"(/v1/boards/(\w+))", [this](const httplib::Request& q, httplib::Response& r) { Board(q, r); });
    }
    // The handlers use the members through this, and a std::thread destroyed while joinable ends
    // the program, so the thread is joined before the members go.
    ~FakeGameService() { Stop(); }

    // On port 0: any free one. False when the port cannot be had.
    bool Start(int port = 0) {
        // Binding comes before the thread exists, so port_ is settled by the time requests arrive
        // and needs no lock.
        if (port == 0) port_ = server_.bind_to_any_port("127.0.0.1");
        else port_ = server_.bind_to_port("127.0.0.1", port) ? port : -1;
        if (port_ <= 0) return false;
        // listen_after_bind blocks while the server runs, hence the thread. The wait below lets a
        // caller send requests as soon as Start returns.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return true;
    }
    void Stop() {
        server_.stop();
        // Not joinable before a successful Start or after an earlier Stop, so an explicit Stop
        // followed by the destructor joins once.
        if (thread_.joinable()) thread_.join();
    }
    int Port() const { return port_; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

    // Answers are used in the order they were scripted, one for each submission from a known
    // player.
    void Script(Scripted answer) {
        const std::lock_guard lock(mutex_);
        script_.push_back(std::move(answer));
    }
    int SignIns() const { return Locked(signIns_); }
    int Submits() const { return Locked(submits_); }
    // How many requests carried the submission with this id.
    int Sends(const std::string& id) const {
        const std::lock_guard lock(mutex_);
        const auto it = sends_.find(id);
        return it == sends_.end() ? 0 : it->second;
    }
    // The submissions taken (a resend counts once).
    int Taken() const {
        const std::lock_guard lock(mutex_);
        return int(taken_.size());
    }
    std::string LastBody() const {
        const std::lock_guard lock(mutex_);
        return lastBody_;
    }
    std::string LastAuthorization() const {
        const std::lock_guard lock(mutex_);
        return lastAuthorization_;
    }

private:
    // Takes a reference so that the counter is read under the lock; a by-value parameter would be
    // copied before the lock is held.
    template <class T>
    T Locked(const T& value) const {
        const std::lock_guard lock(mutex_);
        return value;
    }

    void SignIn(httplib::Response& r) {
        const std::lock_guard lock(mutex_);
        ++signIns_;
        char id[17];
        // Sixteen hex digits and the terminator fill the 17 chars: the first sign-in gives
        // 00000000a11ce001. Its token is 64 times '1', the count's last digit.
        std::snprintf(id, sizeof id, "%016x", 0xa11ce000 + signIns_);
        const std::string token(64, char('0' + signIns_ % 10));
        tokens_[id] = token;
        const nlohmann::json player{{"player", id}, {"token", token}, {"name", "Player-" + std::string(id).substr(0, 4)}};
        r.set_content(player.dump(), "application/json");
    }

    void Submit(const httplib::Request& q, httplib::Response& r) {
        const std::lock_guard lock(mutex_);
        ++submits_;
        lastBody_ = q.body;
        lastAuthorization_ = q.get_header_value("Authorization");
        // With exceptions off, a malformed body parses to a discarded value, which is no object
        // and so leaves the id empty.
        const nlohmann::json body = nlohmann::json::parse(q.body, nullptr, false);
        const std::string id = body.is_object() ? body.value("id", "") : "";
        // Counted before any refusal, so Sends also includes attempts answered with 401 or a
        // scripted status.
        ++sends_[id];
        const std::string player = PlayerOf(lastAuthorization_);
        if (player.empty()) return Error(r, 401, "unknown player or bad token");
        // A 401 above leaves the script untouched. A scripted 503 returns before taken_ is
        // reached: the id then has one send and none taken, and its resend can still be taken.
        if (!script_.empty()) {
            const Scripted next = script_.front();
            script_.pop_front();
            if (!next.retryAfter.empty()) r.set_header("Retry-After", next.retryAfter);
            if (next.status == 422) {
                r.status = 422;
                r.set_content(R"({"accepted": false, "error": "the replay does not reach its claim"})",
                              "application/json");
                return;
            }
            if (next.status != 200) return Error(r, next.status, "scripted");
        }
        if (id.empty()) return Error(r, 400, "no id");
        // Scores change only the first time an id is taken. Sent twice with 30 coins, it adds 30,
        // not 60, and both sends are answered as accepted.
        if (!taken_.count(id)) {
            taken_[id] = player;
            const nlohmann::json claim = body.value("claim", nlohmann::json::object());
            if (claim.value("result", "") == "win")
                Raise("level", player, claim.value("level", 0));
            // The wave counts whatever the result, while the level needs a win. Coins add up over
            // submissions, and even 0 coins puts the player on that board.
            Raise("endless", player, claim.value("wave", 0));
            scores_["coins"][player] += claim.value("coins", 0);
        }
        r.set_content(nlohmann::json{{"accepted", true}, {"id", id}}.dump(), "application/json");
    }

    void Board(const httplib::Request& q, httplib::Response& r) {
        const std::lock_guard lock(mutex_);
        const std::string board = q.matches[1];
        if (board != "level" && board != "endless" && board != "coins") return Error(r, 404, "unknown board");
        nlohmann::json top = nlohmann::json::array();
        std::multimap<long long, std::string, std::greater<>> ranked;
        // Highest score first; equal scores stay in order of player id and still get ranks of
        // their own, so 50, 50, 20 rank 1, 2, 3.
        for (const auto& [player, score] : scores_[board]) ranked.emplace(score, player);
        const std::string me = PlayerOf(q.get_header_value("Authorization"));
        nlohmann::json mine = nullptr;
        long long rank = 0;
        for (const auto& [score, player] : ranked) {
            const nlohmann::json entry{{"rank", ++rank}, {"player", player}, {"name", "Player-" + player.substr(0, 4)},
                                       {"score", score}};
            top.push_back(entry);
            if (player == me) mine = {{"rank", rank}, {"score", score}};
        }
        // A caller without a valid token or a score here gets a null "me" and an empty "around";
        // otherwise "around" is the whole board.
        const nlohmann::json around = mine.is_null() ? nlohmann::json::array() : top;
        r.set_content(nlohmann::json{{"board", board}, {"total", ranked.size()}, {"top", top}, {"me", mine},
                                     {"around", around}}
                          .dump(),
                      "application/json");
    }

    // Keeps the best score: 3 then 2 stays 3. Returning before the lookup matters, since
    // operator[] would enter the player with 0. The caller holds mutex_.
    void Raise(const std::string& board, const std::string& player, long long score) {
        if (score <= 0) return;
        long long& kept = scores_[board][player];
        kept = std::max(kept, score);
    }
    // Expects "Bearer id.token", split at the first dot, and gives the id only if the token is the
    // one issued for it, "" otherwise. It takes no lock, as its callers already hold the
    // non-recursive mutex_.
    std::string PlayerOf(const std::string& authorization) const {
        const std::string prefix = "Bearer ";
        if (authorization.rfind(prefix, 0) != 0) return "";
        const std::string rest = authorization.substr(prefix.size());
        const std::size_t dot = rest.find('.');
        if (dot == std::string::npos) return "";
        const auto it = tokens_.find(rest.substr(0, dot));
        return it != tokens_.end() && it->second == rest.substr(dot + 1) ? it->first : "";
    }
    static void Error(httplib::Response& r, int status, const std::string& reason) {
        r.status = status;
        r.set_content(nlohmann::json{{"error", reason}}.dump(), "application/json");
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    // Guards the members below it; mutable so that the const accessors can lock.
    mutable std::mutex mutex_;
    std::deque<Scripted> script_;
    int signIns_ = 0;
    int submits_ = 0;
    std::map<std::string, std::string> tokens_;
    // Submission id to the player who first sent it.
    std::map<std::string, std::string> taken_;
    std::map<std::string, int> sends_;
    // Board name to player id to score.
    std::map<std::string, std::map<std::string, long long>> scores_;
    std::string lastBody_;
    std::string lastAuthorization_;
};

} // namespace testing_support
