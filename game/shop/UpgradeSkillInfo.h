#pragma once
#include <string>

namespace engine {
class JsonReader;
}

namespace brawler {

// One step of a skill's upgrade ladder: the price of reaching the level it
// describes, and a note of what that level brings.
struct UpgradeSkillInfo {
    int Price = 1000;
    std::string Description;

    static UpgradeSkillInfo Read(const engine::JsonReader& json);
};

} // namespace brawler
