#include "app/replay/Replay.h"

#include "game/core/LevelManager.h"
#include "game/core/SceneNames.h"
#include "game/shop/SkinManager.h"
#include "game/shop/WeaponManager.h"
#include "game/ui/FirstLevelHint.h"

namespace brawler {

const std::vector<std::string>& Replay::StoredKeys() {
    // The skills are left out on purpose: no fight reads them. The level reached is
    // what the map in the fight's scene opens.
    static const std::vector<std::string> keys = {WeaponManager::CURRENT_WEAPON_KEY, SkinManager::CURRENT_SKIN_KEY,
                                                  FirstLevelHint::kDoneKey, "EndlessWave", "IsNew",
                                                  LevelManager::CURRENT_LEVEL_KEY};
    return keys;
}

bool Replay::IsFightScene(const std::string& scene) {
    return scene == SceneNames::kGamePlay || scene == SceneNames::kEndless || scene == SceneNames::kEndlessBoss;
}

} // namespace brawler
