/*
 * Creates one entry per catalogue skill and passes it that skill, stopping at the first entry that
 * cannot be made since the others share its template.
 */
#include "game/shop/SkillTab.h"

#include "engine/core/GameObject.h"
#include "game/shop/SkillManager.h"
#include "game/shop/SkillUIItem.h"

namespace brawler {

void SkillTab::Fill() {
    const SkillManager* manager = SkillManager::Instance();
    if (!manager) return;
    for (const SkillInfo& info : manager->skills) {
        engine::GameObject* entry = NextEntry();
        if (!entry) return;
        if (auto* ui = entry->Get<SkillUIItem>()) ui->Setup(info);
    }
}

} // namespace brawler
