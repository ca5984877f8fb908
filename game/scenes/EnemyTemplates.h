#pragma once

namespace brawler {

// Registers the enemy templates "Enemies/Enemy01", "Enemies/Enemy02" and
// "Enemies/Enemy03": the figure with its kind's behaviour and authored data, a
// shadow, the reach mark and a blood burst for each side. Safe to call again.
void RegisterEnemyTemplates();

} // namespace brawler
