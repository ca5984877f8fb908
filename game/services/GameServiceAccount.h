#pragma once
#include <optional>
#include <string>

namespace brawler {

// The player's account on the shared game service, kept in the save: the id and the
// secret token the service gave at sign-in, and the display name. The token goes
// only into the Authorization header: never into a log line or onto the screen.
struct GameServiceAccount {
    static constexpr const char* PLAYER_KEY = "GameService_Player";
    static constexpr const char* TOKEN_KEY = "GameService_Token";
    static constexpr const char* NAME_KEY = "GameService_Name";

    std::string player;  // 16 hex digits
    std::string token;   // 64 hex digits
    std::string name;

    // The stored account; nothing when there is none or it is malformed.
    static std::optional<GameServiceAccount> Load();
    // A sign-in answer's JSON; nothing unless the id and token have their forms.
    static std::optional<GameServiceAccount> FromSignIn(const std::string& json);
    void Save() const;
    static void Forget();
    std::string Authorization() const { return "Bearer " + player + "." + token; }
};

} // namespace brawler
