#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/services/BoardStanding.h"
#include "engine/services/ScoreBoards.h"

namespace engine {

// The desktop game service's leaderboard screen, over the game: one tab per board
// ("leaderboardTab_" + id), the player's best score with its date and the latest
// submissions with theirs, and a close button ("leaderboardCloseButton"). Without a
// signed-in player it says so and shows no scores. A board the shared game service
// has answered for shows its best entries, the player's rank and the entries around
// it; any other shows the local scores under "OFFLINE" ("leaderboardOffline").
class LeaderboardScreen : public Component {
public:
    static constexpr const char* kCloseButton = "leaderboardCloseButton";
    static constexpr std::size_t kRecentShown = 6;
    static constexpr std::size_t kTopShown = 10;
    static constexpr std::size_t kAroundShown = 7;
    static constexpr const char* kOfflineLabel = "leaderboardOffline";

    // playerName empty: nobody is signed in.
    static LeaderboardScreen& Open(const std::string& playerName);
    static LeaderboardScreen* Current();

    void Select(std::size_t tab);
    std::size_t Selected() const { return selected_; }
    void Close();
    // The shared board's standing, shown in place of its local scores, with the
    // player's name on the shared boards (empty: the one given to Open).
    void ShowShared(const BoardStanding& standing, const std::string& sharedName = "");
    bool ShowsShared(const std::string& board) const { return shared_.count(board) != 0; }

private:
    void BuildTabs(GameObject& card);
    void Refresh();
    void ShowLocal(GameObject& body, const ScoreBoards::Board& board) const;
    void ShowStanding(GameObject& body, const BoardStanding& standing) const;

    std::vector<ScoreBoards::Board> boards_;
    std::map<std::string, BoardStanding> shared_;
    std::vector<Ref<GameObject>> tabs_;
    Ref<GameObject> body_;
    Ref<GameObject> playerLine_;
    std::string player_;
    std::string sharedPlayer_;
    std::size_t selected_ = 0;
    bool closed_ = false;
};

} // namespace engine
