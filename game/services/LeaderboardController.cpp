/*
 * Keeps one controller alive across scenes and has it report the player's three scores. Awake
 * either registers the new controller or destroys it and passes the sign-in to the kept one.
 * SignIn resets both flags and asks the client; the answer reaches OnSignIn, which calls
 * SubmitScore on a success with no failure before it. ShowLeaderboard opens the client's screen
 * first, then fills it from GameServiceLink when there is one.
 */
#include "game/services/LeaderboardController.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/services/LeaderboardScreen.h"
#include "engine/services/SocialServices.h"
#include "engine/store/SettingsStore.h"
#include "game/core/EndlessRun.h"
#include "game/core/Wallet.h"
#include "game/services/GameServiceLink.h"

namespace brawler {
namespace {

constexpr const char* kCurrentLevelKey = "LevelManager_CurrentLevel";

// Clamps rather than casts, so a balance of 3000000000 becomes 2147483647 instead of wrapping to a
// negative number.
int ContextOf(std::int64_t score) {
    return int(std::clamp<std::int64_t>(score, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

LeaderboardController* LeaderboardController::Find() {
    if (!engine::World::HasCurrent()) return nullptr;
    return engine::World::Current().FindObjectOfType<LeaderboardController>();
}

void LeaderboardController::Awake() {
    if (LeaderboardController* kept = S().instance_.Get(); kept && kept != this) {
        gameObject().world().Destroy(gameObject());
        kept->SignIn();
        return;
    }
    S().instance_ = this;
    gameObject().SetPersistent(true);
    // The link sits on this same persistent object, so it outlives the scene too. The instance
    // check avoids adding a second one.
    if (!GameServiceLink::ServiceUrl().empty() && !GameServiceLink::instance) gameObject().Add<GameServiceLink>();
    SignIn();
}

void LeaderboardController::OnDestroy() {
    // A duplicate destroyed in Awake comes through here as well and must leave the kept controller
    // registered.
    if (S().instance_.Get() == this) S().instance_.Reset();
}

void LeaderboardController::SignIn() {
    // Without this reset, a failure in an earlier attempt would keep the coming success from
    // submitting.
    checkSign = 0;
    checkSignIn = 0;
    client_ = engine::SocialServices::GameService();
    // The answer may come after this controller is gone; the reference then tests false and the
    // answer is dropped.
    const engine::Ref<LeaderboardController> self(this);
    client_->SignIn([self](const engine::ServiceResult& result) {
        if (self) self->OnSignIn(result);
    });
}

void LeaderboardController::OnSignIn(const engine::ServiceResult& result) {
    if (result.IsSuccess()) {
        if (checkSign > 0) return;
        checkSignIn = 1;
        SubmitScore();
    } else {
        if (checkSign <= 0) ++checkSign;
        checkSignIn = 0;
    }
}

void LeaderboardController::SubmitScore() {
    if (!client_) return;
    // The level as stored: 0 before any level has been stored.
    const std::int64_t level = engine::SettingsStore::Current().GetInt(kCurrentLevelKey, 0);
    const std::int64_t wave = EndlessRun::Wave();
    const std::int64_t coins = Wallet::Balance();
    const auto ignore = [](const engine::ServiceResult&) {};
    client_->SubmitScore(levelBoard, level, ContextOf(level), ignore);
    client_->SubmitScore(endlessBoard, wave, ContextOf(wave), ignore);
    client_->SubmitScore(coinsBoard, coins, ContextOf(coins), ignore);
    engine::Log::Info("Submit Score!");
}

void LeaderboardController::ShowLeaderboard() {
    // Covers a call that comes before any SignIn has set the client.
    if (!client_) client_ = engine::SocialServices::GameService();
    client_->ShowLeaderboards([](const engine::ServiceResult&) {});
    GameServiceLink* link = GameServiceLink::instance.Get();
    if (!link) return;
    // What came earlier shows at once; fresh standings replace it as they come.
    if (engine::LeaderboardScreen* screen = engine::LeaderboardScreen::Current())
        for (const std::string& board : {levelBoard, endlessBoard, coinsBoard})
            if (const engine::BoardStanding* standing = link->Standing(board))
                screen->ShowShared(*standing, GameServiceLink::PlayerName());
    link->RequestBoards();
}

} // namespace brawler
