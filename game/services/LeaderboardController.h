#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/PerProcess.h"
#include "engine/core/Process.h"
#include "engine/core/Ref.h"
#include "engine/services/GameServiceClient.h"

namespace brawler {

// The game-service front, one kept across scene loads: it signs the player in when
// it is created and, once signed in, submits the level reached, the endless wave and
// the coin balance to their three boards; the leaderboard buttons open the service's
// leaderboard screen through it. Other objects find it with a scene search. A
// controller made while another exists (the next scene's) goes at the end of the
// frame and has the surviving one sign in, and submit, once more. With the shared
// game service on, the surviving one also carries the GameServiceLink, and its
// leaderboard screen shows the shared boards as they come.
class LeaderboardController : public engine::Component {
    struct State {
        engine::Ref<LeaderboardController> instance_;
        int checkSignIn{};
    };
    static State& S() { return engine::Process::Current().Get<State>(); }

public:
    // 1 after a successful sign-in, 0 after a failed one.
    static constexpr engine::PerProcess<&State::checkSignIn> checkSignIn{};
    // Becomes 1 after a failed sign-in; a success reported afterwards submits nothing.
    int checkSign = 0;
    // The game service's identifiers of the three boards.
    std::string levelBoard = "level";
    std::string endlessBoard = "endless";
    std::string coinsBoard = "coins";

    static LeaderboardController* Instance() { return S().instance_.Get(); }
    // The scene's controller (the surviving one), or null.
    static LeaderboardController* Find();

    void Awake() override;
    void OnDestroy() override;

    void ShowLeaderboard();
    void SubmitScore();

private:
    void SignIn();
    void OnSignIn(const engine::ServiceResult& result);
    std::shared_ptr<engine::GameServiceClient> client_;
};

} // namespace brawler
