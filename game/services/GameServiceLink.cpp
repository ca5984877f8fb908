/*
 * Runs one HTTP request at a time. Update lets StartNext pick a request when the worker is free,
 * and hands a finished answer to Finish. StartNext goes in a fixed order: a sign-in while no
 * account is stored, then the first queued result that is ready, then a wanted board. step_ and
 * current_ remember what the running request was for, so they must not change before its answer is
 * handled. Sign-in and submission failures go through Backoff, which moves retryAt_; board
 * requests neither set that time nor wait for it.
 */
#include "game/services/GameServiceLink.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/services/LeaderboardScreen.h"
#include "engine/store/SettingsStore.h"
#include "game/services/GameServiceAccount.h"
#include "game/services/RunResults.h"
#include "game/services/SubmissionQueue.h"

namespace brawler {
namespace {

// The reason in an error answer's JSON, or its status.
std::string Reason(const engine::HttpTextResult& answer) {
    if (!answer.answered) return answer.error;
    // With exceptions switched off, a body that is not JSON gives a discarded value. That is not
    // an object, so the reason falls back to the bare status.
    const nlohmann::json json = nlohmann::json::parse(answer.body, nullptr, false);
    if (json.is_object() && json.contains("error") && json["error"].is_string())
        return "status " + std::to_string(answer.status) + ": " + json["error"].get<std::string>().substr(0, 200);
    return "status " + std::to_string(answer.status);
}

// Retry-After as whole seconds; nothing when absent or not a number.
std::optional<double> RetryAfter(const std::string& header) {
    int seconds = 0;
    // The whole header must be digits: "120" gives 120 seconds, while "120s", an HTTP date or an
    // empty header gives nothing and leaves the caller's own wait in place.
    const auto [end, ec] = std::from_chars(header.data(), header.data() + header.size(), seconds);
    if (ec != std::errc() || end != header.data() + header.size() || seconds < 0) return std::nullopt;
    return double(seconds);
}

} // namespace

std::string GameServiceLink::ServiceUrl() { return engine::SettingsStore::Current().GetString(URL_KEY, ""); }

// Storing the address already set keeps the account. url_ is read in Awake, so a link that is
// already awake goes on with the address it had.
void GameServiceLink::SetServiceUrl(const std::string& url) {
    auto& store = engine::SettingsStore::Current();
    if (url.empty()) store.DeleteKey(URL_KEY);
    else if (store.GetString(URL_KEY, "") != url) {
        store.SetString(URL_KEY, url);
        // An account belongs to the service that made it.
        GameServiceAccount::Forget();
    }
}

void GameServiceLink::Awake() {
    // A second link stays silent: the first one sends.
    if (instance && instance.Get() != this) return;
    instance = this;
    // A second link returns before this, so its url_ stays empty and its Update does nothing.
    // Trailing slashes are dropped because the paths given to Endpoint begin with one.
    url_ = ServiceUrl();
    while (!url_.empty() && url_.back() == '/') url_.pop_back();
}

void GameServiceLink::OnDestroy() {
    worker_.Cancel();
    // A silent second link must not clear the reference to the one that sends.
    if (instance.Get() == this) instance = {};
}

void GameServiceLink::Update() {
    if (url_.empty()) return;
    // One request a frame at most: a headless frame that waits waits for one answer.
    if (!worker_.Busy() && !StartNext()) return;
    // Polled in the same frame as the start, so an answer that is already there is handled without
    // another frame.
    if (const auto answer = worker_.Poll()) Finish(*answer);
}

// Wakes only the look at the queue; a wait set by Backoff still holds.
void GameServiceLink::Poke() { idle_ = false; }

void GameServiceLink::SendQueued(engine::World& world, int most) {
    if (ServiceUrl().empty()) return;
    GameServiceLink* link = instance.Get();
    engine::GameObject* own = nullptr;
    if (!link) {
        own = &world.Create("GameServiceLink");
        link = &own->Add<GameServiceLink>();
        // Awake has to run before the loop below, since it fills url_, from which Endpoint builds
        // the addresses.
        world.FlushAwake();
    }
    link->Poke();
    // Each pass waits for one answer, beginning with a request already under way. A sign-in counts
    // too: with most at 8, a new player gets one sign-in and at most seven results sent. A failure
    // normally ends the loop early, because StartNext then refuses to send until retryAt_.
    for (int i = 0; i < most && (link->worker_.Busy() || link->StartNext()); ++i)
        if (const auto answer = link->worker_.Wait()) link->Finish(*answer);
        else break;
    if (own) world.Destroy(*own);
}

void GameServiceLink::RequestBoards() {
    // Replaces the list, so asking again before the earlier boards were fetched adds no
    // duplicates.
    boardsWanted_ = {"level", "endless", "coins"};
}

// The pointer leads into the map: a later answer for the same board changes the standing in place,
// and it lasts no longer than the link.
const engine::BoardStanding* GameServiceLink::Standing(const std::string& board) const {
    const auto it = standings_.find(board);
    return it == standings_.end() ? nullptr : &it->second;
}

std::string GameServiceLink::PlayerName() {
    const auto account = GameServiceAccount::Load();
    return account ? account->name : "";
}

std::string GameServiceLink::Endpoint(const std::string& path) const { return url_ + path; }

// The save is read only when there may be something to send: not every frame.
bool GameServiceLink::StartNext() {
    if (!idle_ && engine::Time::UnscaledNow() >= retryAt_) {
        const auto account = GameServiceAccount::Load();
        if (!account) {
            engine::HttpCall call{"POST", Endpoint("/v1/signin"), {{"Content-Type", "application/json"}}, "{}"};
            Send(Step::SignIn, std::move(call));
            return true;
        }
        const auto queued = SubmissionQueue::All();
        // A result still awaiting its replay is passed over, so it does not hold up those behind
        // it.
        const auto next = std::find_if(queued.begin(), queued.end(), [](const SubmissionQueue::Item& item) {
            return !RunResults::AwaitsReplay(item.id);
        });
        if (next != queued.end()) {
            current_ = next->id;
            engine::HttpCall call{"POST", Endpoint("/v1/submit"),
                                  {{"Authorization", account->Authorization()}, {"Content-Type", "application/json"}},
                                  next->body};
            Send(Step::Submit, std::move(call));
            return true;
        }
        // Also reached when each queued result was passed over, so it takes a Poke to have the
        // queue read again.
        idle_ = true;
    }
    // Boards come after results but are not held by retryAt_, so they can be fetched during a
    // wait.
    if (boardsWanted_.empty()) return false;
    const auto account = GameServiceAccount::Load();
    current_ = boardsWanted_.front();
    // Taken off the list before the answer comes, so a failed board is not asked for again until
    // RequestBoards.
    boardsWanted_.erase(boardsWanted_.begin());
    engine::HttpCall call{"GET",
                          Endpoint("/v1/boards/" + current_ + "?top=" + std::to_string(kTopShown) +
                                   "&around=" + std::to_string(kAroundShown)),
                          {},
                          ""};
    // Without an account the board is still asked for, just with no player named.
    if (account) call.headers.emplace_back("Authorization", account->Authorization());
    Send(Step::Board, std::move(call));
    return true;
}

void GameServiceLink::Send(Step step, engine::HttpCall call) {
    step_ = step;
    worker_.Start(std::move(call), limits);
}

void GameServiceLink::Finish(const engine::HttpTextResult& answer) {
    // step_ is cleared before the handler runs, so one answer cannot be handled twice.
    const Step step = std::exchange(step_, Step::None);
    switch (step) {
    case Step::SignIn: SignedIn(answer); break;
    case Step::Submit: Submitted(answer); break;
    case Step::Board: BoardCame(answer); break;
    case Step::None: break;
    }
}

void GameServiceLink::SignedIn(const engine::HttpTextResult& answer) {
    const auto account = answer.ok ? GameServiceAccount::FromSignIn(answer.body) : std::nullopt;
    if (!account) {
        const std::string why = answer.ok ? "the answer is not an account" : Reason(answer);
        engine::Log::Warning("Game service sign-in failed: " + why);
        Backoff(answer);
        return;
    }
    account->Save();
    // idle_ is still false here, so the next StartNext finds the saved account and goes on to the
    // queue.
    failures_ = 0;
    engine::Log::Info("Signed in to the game service as " + account->name + " (" + account->player + ")");
}

void GameServiceLink::Submitted(const engine::HttpTextResult& answer) {
    // Both statuses are final. A refused result left in the queue would be sent again and again.
    if (answer.status == 200 || answer.status == 422) {
        SubmissionQueue::Remove(current_);
        failures_ = 0;
        if (answer.status == 200) engine::Log::Info("Game service took result " + current_);
        else engine::Log::Warning("Game service refused result " + current_ + ": " + Reason(answer));
        return;
    }
    if (answer.status == 401) {
        // The service no longer knows the player: a new sign-in, and the result waits.
        engine::Log::Warning("Game service does not know the player any more; signing in again");
        // The result stays queued; with no account stored, the next try after the wait is a
        // sign-in.
        GameServiceAccount::Forget();
        // Not at once: a service that forgets every player must not get one a frame.
        Backoff(answer);
        return;
    }
    engine::Log::Warning("Game service did not take result " + current_ + " yet: " + Reason(answer));
    // A refusal of this one request must not hold back the results behind it.
    if (answer.answered && answer.status >= 400 && answer.status < 500 && answer.status != 429)
        SubmissionQueue::ToBack(current_);
    Backoff(answer);
}

void GameServiceLink::BoardCame(const engine::HttpTextResult& answer) {
    const auto standing = answer.ok ? engine::BoardStanding::Parse(answer.body) : std::nullopt;
    if (!standing) {
        engine::Log::Warning("Game service board " + current_ + " did not come: " +
                             (answer.ok ? "the answer is not a board" : Reason(answer)));
        // The screen keeps the local boards; the others would not come either.
        boardsWanted_.clear();
        return;
    }
    // Filed under the board named in the answer, which is also the name Standing looks up.
    standings_[standing->board] = *standing;
    if (engine::LeaderboardScreen* screen = engine::LeaderboardScreen::Current())
        screen->ShowShared(*standing, PlayerName());
}

void GameServiceLink::Backoff(const engine::HttpTextResult& answer) {
    ++failures_;
    // Doubles with each failure in a row: 1, 2, 4 seconds and so on, 256 at the ninth, then 300
    // from the tenth. The exponent stops at 15, so a long outage cannot make the power grow
    // without end.
    double seconds = std::min(kMaxBackoff, std::pow(2.0, double(std::min(failures_, 16) - 1)));
    // The service's own figure replaces the doubled wait, even when it is shorter, and may pass
    // kMaxBackoff up to one hour. A 429 without a usable header keeps the doubled wait.
    if (answer.status == 429)
        if (const auto asked = RetryAfter(answer.retryAfter)) seconds = std::min(*asked, 3600.0);
    retryAt_ = engine::Time::UnscaledNow() + seconds;
}

} // namespace brawler
