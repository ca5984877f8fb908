/*
 * Gives each loaded skin, in catalogue order, to the next shop entry, and stops early once
 * NextEntry() has none left to give.
 */
#include "game/shop/SkinTab.h"

#include "engine/core/GameObject.h"
#include "game/shop/SkinManager.h"
#include "game/shop/SkinUIItem.h"

namespace brawler {

void SkinTab::Fill() {
    const SkinManager* manager = SkinManager::Instance();
    if (!manager) return;
    for (const SkinInfo& info : manager->skins) {
        engine::GameObject* entry = NextEntry();
        if (!entry) return;
        if (auto* ui = entry->Get<SkinUIItem>()) ui->SetUp(info);
    }
}

} // namespace brawler
