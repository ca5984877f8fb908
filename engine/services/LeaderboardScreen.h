#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/services/ScoreBoards.h"

namespace engine {

// The desktop game service's leaderboard screen, over the game: one tab per board
// ("leaderboardTab_" + id), the player's best score with its date and the latest
// submissions with theirs, and a close button ("leaderboardCloseButton"). Without a
// signed-in player it says so and shows no scores.
class LeaderboardScreen : public Component {
public:
    static constexpr const char* kCloseButton = "leaderboardCloseButton";
    static constexpr std::size_t kRecentShown = 6;

    // playerName empty: nobody is signed in.
    static LeaderboardScreen& Open(const std::string& playerName);
    static LeaderboardScreen* Current();

    void Select(std::size_t tab);
    std::size_t Selected() const { return selected_; }
    void Close();

private:
    void BuildTabs(GameObject& card);
    void Refresh();

    std::vector<ScoreBoards::Board> boards_;
    std::vector<Ref<GameObject>> tabs_;
    Ref<GameObject> body_;
    std::string player_;
    std::size_t selected_ = 0;
    bool closed_ = false;
};

} // namespace engine
