/*
 * Splits a skill into fixed data, read from JSON into the object, and changing state, kept in the
 * settings store under keys built from SkillName. The setters can therefore be const: they write
 * to the store, not to the object, and each getter reads the store anew.
 */
#include "game/shop/SkillInfo.h"

#include <algorithm>

#include "engine/core/JsonReader.h"
#include "engine/store/SettingsStore.h"
#include "game/core/LevelManager.h"

namespace brawler {

namespace {

engine::SettingsStore& Store() { return engine::SettingsStore::Current(); }

} // namespace

// A level between the first and the last upgrade, whatever the save holds: a level
// of -5 would sell the first upgrade again and again.
int SkillInfo::CurrentLevel() const {
    // With four upgrades a saved 9 reads as 4 and a saved -5 as 1; a skill with no saved level
    // starts at 1.
    return std::clamp(Store().GetInt("Current_Level_" + SkillName, 1), 1, TopLevel());
}
void SkillInfo::CurrentLevel(int level) const {
    Store().SetInt("Current_Level_" + SkillName, std::clamp(level, 1, TopLevel()));
}
int SkillInfo::Number() const { return std::clamp(Store().GetInt("Current_Number_" + SkillName, 0), 0, kMostNumber); }
void SkillInfo::Number(int count) const {
    Store().SetInt("Current_Number_" + SkillName, std::clamp(count, 0, kMostNumber));
}
bool SkillInfo::IsFull() const { return Number() >= kMostNumber; }
// At least 1 even for an empty ladder, because std::clamp needs an upper bound that is not below
// the lower one.
int SkillInfo::TopLevel() const { return std::max(1, int(UpGrades.size())); }
bool SkillInfo::Using() const { return Store().GetInt("Current_Using_" + SkillName, 0) == 1; }
void SkillInfo::Using(bool on) const { Store().SetInt("Current_Using_" + SkillName, on ? 1 : 0); }

const UpgradeSkillInfo* SkillInfo::GetNextUpgrade() const {
    // Keeps the index below in range. With three steps, level 2 gives UpGrades[2], which describes
    // level 3; level 3 gives null.
    if (IsMaxedUpgrade()) return nullptr;
    const int level = CurrentLevel();
    return &UpGrades[std::size_t(level)];
}

// Worked out on each call, not stored: an UnlockLevel of 5 is locked at level 4 and open at 5.
bool SkillInfo::Islock() const { return LevelManager::CurrentLevel() < UnlockLevel; }

SkillInfo SkillInfo::Read(const engine::JsonReader& json) {
    SkillInfo skill;
    skill.Icon = json.Get<std::string>("Icon", "");
    skill.DisalbeIcon = json.Get<std::string>("DisalbeIcon", "");
    skill.SkillName = json.Get<std::string>("SkillName");
    // The name ends every store key, and GetSkillInfoByName finds nothing for an empty one.
    if (skill.SkillName.empty()) json.Fail("SkillName", "must not be empty");
    skill.Description = json.Get<std::string>("Description", "");
    skill.UnlockLevel = json.Get<int>("UnlockLevel", 1);
    skill.Price = json.Get<int>("Price", 1000);
    if (skill.Price < 0) json.Fail("Price", "must not be negative");
    for (const auto& step : json.Array("UpGrades")) skill.UpGrades.push_back(UpgradeSkillInfo::Read(step));
    return skill;
}

} // namespace brawler
