#pragma once

namespace brawler {

// The shop's templates: "Shop/WeaponEntry", "Shop/SkinEntry", "Shop/SkillEntry" (one
// card of a tab) and "Shop/SelectSkillDialog" (the skill-slot dialog, with one icon
// per skill of the catalogue). Registered once; safe to call again.
void RegisterShopTemplates();

} // namespace brawler
