/*
 * Gives each loaded weapon, in catalogue order, to the next shop entry, and leaves the remaining
 * weapons out once NextEntry() returns null.
 */
#include "game/shop/WeaponTab.h"

#include "engine/core/GameObject.h"
#include "game/shop/WeaponManager.h"
#include "game/shop/WeaponUIItem.h"

namespace brawler {

void WeaponTab::Fill() {
    const WeaponManager* manager = WeaponManager::Instance();
    if (!manager) return;
    for (const WeaponInfo& info : manager->weapons) {
        engine::GameObject* entry = NextEntry();
        if (!entry) return;
        if (auto* ui = entry->Get<WeaponUIItem>()) ui->SetUp(info);
    }
}

} // namespace brawler
