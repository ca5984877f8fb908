/*
 * Reads one upgrade step from JSON; a step without a Price costs 1000, and a negative Price fails
 * the read.
 */
#include "game/shop/UpgradeSkillInfo.h"

#include "engine/core/JsonReader.h"

namespace brawler {

UpgradeSkillInfo UpgradeSkillInfo::Read(const engine::JsonReader& json) {
    UpgradeSkillInfo step;
    step.Price = json.Get<int>("Price", 1000);
    if (step.Price < 0) json.Fail("Price", "must not be negative");
    step.Description = json.Get<std::string>("Description", "");
    return step;
}

} // namespace brawler
