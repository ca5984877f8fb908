#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace brawler {

// The main menu's extras: the endless entry, locked until level 5 has been reached,
// the version line, the banner advertisement and the leaderboard button.
class HomeScripts : public engine::Component {
public:
    // The endless entry opens once CurrentLevel is above this.
    static constexpr int ENDLESS_UNLOCK_AFTER = 4;

    engine::Ref<engine::GameObject> EndlessBtn;
    engine::Ref<engine::GameObject> EndlessLockBtn;
    engine::Ref<engine::Text> VersionText;

    void Awake() override;
    void Start() override;

    void ShowLeaderboard();
    // "Version: " and the application's version.
    static std::string VersionLine();
};

} // namespace brawler
