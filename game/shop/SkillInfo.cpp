/*
 * Reads a skill from JSON and keeps the player's progress with it in the settings store. The
 * accessors build their keys from SkillName and go to the store on each call, so copies of a skill
 * agree and nothing needs syncing.
 */
#include "game/shop/SkillInfo.h"

#include "engine/core/JsonReader.h"
#include "engine/store/SettingsStore.h"
#include "game/core/LevelManager.h"

namespace brawler {

namespace {

engine::SettingsStore& Store() { return engine::SettingsStore::Current(); }

} // namespace

// A skill with no stored level counts as level 1. The setters are const because they change the
// store, not the object.
int SkillInfo::CurrentLevel() const { return Store().GetInt("Current_Level_" + SkillName, 1); }
void SkillInfo::CurrentLevel(int level) const { Store().SetInt("Current_Level_" + SkillName, level); }
int SkillInfo::Number() const { return Store().GetInt("Current_Number_" + SkillName, 0); }
void SkillInfo::Number(int count) const { Store().SetInt("Current_Number_" + SkillName, count); }
bool SkillInfo::Using() const { return Store().GetInt("Current_Using_" + SkillName, 0) == 1; }
void SkillInfo::Using(bool on) const { Store().SetInt("Current_Using_" + SkillName, on ? 1 : 0); }

// The current level doubles as the index of the next step: with three steps, level 1 returns
// UpGrades[1], which describes level 2, and level 3 returns null. The pointer refers into this
// object's own list.
const UpgradeSkillInfo* SkillInfo::GetNextUpgrade() const {
    if (IsMaxedUpgrade()) return nullptr;
    const int level = CurrentLevel();
    // A stored level below 1 (a hand-edited save) reads the first step.
    return &UpGrades[std::size_t(level < 0 ? 0 : level)];
}

bool SkillInfo::Islock() const { return LevelManager::CurrentLevel() < UnlockLevel; }

SkillInfo SkillInfo::Read(const engine::JsonReader& json) {
    SkillInfo skill;
    skill.Icon = json.Get<std::string>("Icon", "");
    skill.DisalbeIcon = json.Get<std::string>("DisalbeIcon", "");
    skill.SkillName = json.Get<std::string>("SkillName");
    // The name is part of the store keys, so an empty one would leave progress without an owner.
    if (skill.SkillName.empty()) json.Fail("SkillName", "must not be empty");
    skill.Description = json.Get<std::string>("Description", "");
    skill.UnlockLevel = json.Get<int>("UnlockLevel", 1);
    skill.Price = json.Get<int>("Price", 1000);
    if (skill.Price < 0) json.Fail("Price", "must not be negative");
    for (const auto& step : json.Array("UpGrades")) skill.UpGrades.push_back(UpgradeSkillInfo::Read(step));
    return skill;
}

} // namespace brawler
