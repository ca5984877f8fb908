#pragma once
#include <limits>
#include <string>
#include <vector>

#include "game/shop/UpgradeSkillInfo.h"

namespace engine {
class JsonReader;
}

namespace brawler {

// A skill of the catalogue, as authored in assets/Skills/<n>.json: inventory that
// the shop sells and upgrades and the slot dialog places; no fight reads it. Its
// level, bought count and using flag live in the settings store under
// "Current_Level_", "Current_Number_" and "Current_Using_" + SkillName. UpGrades[i]
// describes level i + 1, so the ladder's length is the maximum level. The level
// reads and is written within 1 and that maximum, the count within 0 and
// kMostNumber, whatever the save holds.
class SkillInfo {
public:
    static constexpr int kMostNumber = std::numeric_limits<int>::max();

    std::string Icon;          // sprite names of the SpriteLibrary
    std::string DisalbeIcon;
    std::string SkillName;
    std::string Description;
    int UnlockLevel = 1;
    int Price = 1000;
    std::vector<UpgradeSkillInfo> UpGrades;

    int CurrentLevel() const;
    void CurrentLevel(int level) const;
    int Number() const;
    void Number(int count) const;
    // The count is at kMostNumber: one more cannot be bought.
    bool IsFull() const;
    bool Using() const;
    void Using(bool on) const;
    bool IsMaxedUpgrade() const { return CurrentLevel() >= int(UpGrades.size()); }
    // The step that describes level CurrentLevel + 1; null when maxed.
    const UpgradeSkillInfo* GetNextUpgrade() const;
    // Locked until the player has reached UnlockLevel.
    bool Islock() const;

    int TopLevel() const;

    // Reads one skill asset; throws engine::AssetError naming the file and field.
    static SkillInfo Read(const engine::JsonReader& json);
};

} // namespace brawler
