#pragma once
#include <string>
#include <vector>

#include "game/core/Singleton.h"
#include "game/shop/SkillInfo.h"

namespace brawler {

// The skill catalogue: every asset of the "Skills" folder, loaded once when the
// catalogue is first needed, and the three skill slots 0..2, kept in the settings
// store under "SkillSlotKey<n>" as the slotted skill's name ("" = free). A skill sits
// in at most one slot.
class SkillManager : public Singleton<SkillManager> {
public:
    static const char* ClassName() { return "SkillManager"; }

    static constexpr const char* RESOURCE_PATH = "Skills";
    static constexpr const char* SkillSlotKey = "SkillSlotKey";
    static constexpr int SlotCount = 3;

    std::vector<SkillInfo> skills;

    void Awake() override;

    // The skill in a slot; null when the slot is free or names a skill that is gone.
    // Throws std::out_of_range ("set skill slot out range!!!") outside 0..2.
    const SkillInfo* GetSkill(int index) const;
    // Null frees the slot (true). A skill already in any slot, this one included,
    // is refused (false, nothing stored). Throws std::out_of_range
    // ("set skill slot out range!!!") outside 0..2, changing nothing.
    bool SetSkill(int index, const SkillInfo* skillInfo);
    // Null when no skill has that name.
    const SkillInfo* GetSkillInfoByName(const std::string& skillName) const;

    static std::string SlotKey(int index) { return SkillSlotKey + std::to_string(index); }

    void Load();
};

} // namespace brawler
