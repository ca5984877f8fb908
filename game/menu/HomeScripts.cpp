/*
 * Sets up the menu's extras once: Awake() picks the endless entry or its lock and fills in the
 * version, and Start() asks for the banner.
 */
#include "game/menu/HomeScripts.h"

#include <string>

#include "game/core/LevelManager.h"
#include "game/services/AdsFront.h"
#include "game/services/LeaderboardFront.h"

namespace brawler {

void HomeScripts::Awake() {
    // Level 4 still shows the lock and level 5 the entry, never both.
    const bool unlocked = LevelManager::CurrentLevel() > ENDLESS_UNLOCK_AFTER;
    if (EndlessBtn) EndlessBtn->SetActive(unlocked);
    if (EndlessLockBtn) EndlessLockBtn->SetActive(!unlocked);
    if (VersionText) VersionText->SetText(VersionLine());
}

void HomeScripts::Start() { AdsFront::ShowBanner(); }

void HomeScripts::ShowLeaderboard() {
    LeaderboardFront::Show();
}

std::string HomeScripts::VersionLine() { return std::string("Version: ") + BRAWLER_VERSION; }

} // namespace brawler
