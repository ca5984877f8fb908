/*
 * Turns the hint panel on or off each time a level is chosen and listens for the player's strike
 * only while the hint is due. The first strike that lands stores the done flag, which ShouldShow
 * then receives as learned.
 */
#include "game/ui/FirstLevelHint.h"

#include "engine/store/SettingsStore.h"
#include "game/combat/GameManager.h"
#include "game/combat/Player.h"
#include "game/core/Logic.h"

namespace brawler {

bool FirstLevelHint::ShouldShow(int level, bool endless, bool learned) { return level == 1 && !endless && !learned; }

void FirstLevelHint::Awake() {
    if (panel) panel->SetActive(false);
    GameManager::LevelChosen.Add(this, &FirstLevelHint::GameManager_LevelChosen);
}

void FirstLevelHint::OnDestroy() {
    GameManager::LevelChosen.Remove(this, &FirstLevelHint::GameManager_LevelChosen);
    Player::OnHit.Remove(this, &FirstLevelHint::Player_OnHit);
}

void FirstLevelHint::GameManager_LevelChosen(int level) {
    const bool learned = engine::SettingsStore::Current().GetInt(kDoneKey, 0) != 0;
    const bool show = ShouldShow(level, Logic::IsEndLess, learned);
    if (panel) panel->SetActive(show);
    // A level can be chosen more than once, so an earlier subscription goes first; otherwise one
    // strike could call the handler twice.
    Player::OnHit.Remove(this, &FirstLevelHint::Player_OnHit);
    if (show) Player::OnHit.Add(this, &FirstLevelHint::Player_OnHit);
}

void FirstLevelHint::Player_OnHit() {
    engine::SettingsStore::Current().SetInt(kDoneKey, 1);
    if (panel) panel->SetActive(false);
    Player::OnHit.Remove(this, &FirstLevelHint::Player_OnHit);
}

} // namespace brawler
