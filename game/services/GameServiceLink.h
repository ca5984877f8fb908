#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/PerProcess.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/net/HttpWorker.h"
#include "engine/services/BoardStanding.h"

namespace brawler {

// The game's link to the shared game service, on only when an address is set
// (URL_KEY in the save; --game-service stores it). One instance, kept across scene
// loads. It signs a new player in, sends the queued results one at a time
// (SubmissionQueue: a 200 or a 422 refusal takes one out, no answer or a 5xx keeps
// it and waits longer before the next try, a 429 waits as long as Retry-After says)
// and fetches the shared boards for the RANKS screen. Requests run on a worker
// thread; headless runs wait for each answer in the frame that asks (see
// HttpWorker::SetAwaitAnswers).
class GameServiceLink : public engine::Component {
    // What the class keeps for the whole run; its handles below name its members.
    struct State {
        engine::Ref<GameServiceLink> instance;
    };

public:
    static constexpr engine::PerProcess<&State::instance> instance{};
    static constexpr const char* URL_KEY = "GameService_Url";
    static constexpr int kTopShown = 10;
    static constexpr int kAroundShown = 3;
    // The longest wait between two tries, in seconds.
    static constexpr double kMaxBackoff = 300.0;

    engine::HttpLimits limits{std::chrono::milliseconds(2000), std::chrono::milliseconds(3000),
                              std::chrono::milliseconds(5000), 64 * 1024};

    // The stored address; empty: the shared boards are off.
    static std::string ServiceUrl();
    static void SetServiceUrl(const std::string& url);

    // Sends what the queue holds, waiting for each answer (at most `most` requests):
    // the end of a headless run, whose results would otherwise wait for the next
    // start. With a link of its own in world when the scene's is gone.
    static void SendQueued(engine::World& world, int most = 8);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // A result was queued: the save is looked at again.
    void Poke();
    // Fetches the three boards, each answer going to the open leaderboard screen.
    void RequestBoards();
    // The last standing of a board this run; null before one came.
    const engine::BoardStanding* Standing(const std::string& board) const;
    // The name the service knows the player by; empty before a sign-in.
    static std::string PlayerName();
    // Unscaled seconds until which nothing is sent after a failure.
    double RetryAt() const { return retryAt_; }

private:
    enum class Step { None, SignIn, Submit, Board };

    bool StartNext();
    void Send(Step step, engine::HttpCall call);
    void Finish(const engine::HttpTextResult& answer);
    void SignedIn(const engine::HttpTextResult& answer);
    void Submitted(const engine::HttpTextResult& answer);
    void BoardCame(const engine::HttpTextResult& answer);
    // No answer, or one that asks to wait: the next try comes later.
    void Backoff(const engine::HttpTextResult& answer);
    std::string Endpoint(const std::string& path) const;

    engine::HttpWorker worker_;
    std::string url_;
    Step step_ = Step::None;
    std::string current_;  // the id of the result or the board being sent or asked
    std::vector<std::string> boardsWanted_;
    std::map<std::string, engine::BoardStanding> standings_;
    bool idle_ = false;  // nothing to send at the last look
    double retryAt_ = 0.0;
    int failures_ = 0;
};

} // namespace brawler
