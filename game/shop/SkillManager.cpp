/*
 * Loads the skill assets into one vector and ties the slots to them by name through the settings
 * store. The pointers handed out point into that vector, so calling Load again, which clears it,
 * invalidates those still held.
 */
#include "game/shop/SkillManager.h"

#include <stdexcept>

#include "engine/core/AssetError.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/store/SettingsStore.h"

namespace brawler {

namespace {

void CheckSlot(int index) {
    if (index < 0 || index >= SkillManager::SlotCount) throw std::out_of_range("set skill slot out range!!!");
}

} // namespace

void SkillManager::Awake() { Load(); }

void SkillManager::Load() {
    skills.clear();
    for (const auto& [path, json] : engine::Resources::LoadFolder(RESOURCE_PATH)) {
        // The catch sits inside the loop, so a bad asset costs only itself and the rest still
        // load.
        try {
            skills.push_back(SkillInfo::Read(engine::JsonReader(json, path)));
        } catch (const engine::AssetError& e) {
            engine::Log::Error(std::string("Skill asset skipped: ") + e.what());
        }
    }
}

const SkillInfo* SkillManager::GetSkill(int index) const {
    CheckSlot(index);
    return GetSkillInfoByName(engine::SettingsStore::Current().GetString(SlotKey(index), ""));
}

bool SkillManager::SetSkill(int index, const SkillInfo* skillInfo) {
    CheckSlot(index);
    auto& store = engine::SettingsStore::Current();
    if (!skillInfo) {
        store.SetString(SlotKey(index), "");
        return true;
    }
    // Looks through all slots, the target too: a skill in slot 0 must be freed there before slot 2
    // takes it. A stored name that no longer matches a skill gives null and blocks nothing.
    for (int slot = 0; slot < SlotCount; ++slot)
        if (const SkillInfo* held = GetSkill(slot); held && held->SkillName == skillInfo->SkillName) return false;
    store.SetString(SlotKey(index), skillInfo->SkillName);
    return true;
}

const SkillInfo* SkillManager::GetSkillInfoByName(const std::string& skillName) const {
    if (skillName.empty()) return nullptr;
    // If two assets share a name, the one loaded first is found.
    for (const auto& skill : skills)
        if (skill.SkillName == skillName) return &skill;
    return nullptr;
}

} // namespace brawler
