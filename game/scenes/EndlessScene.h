#pragma once

namespace brawler {

// Registers the two scenes of an endless run: "Endless" (the crowd waves: the street,
// the fighter and the crowd, the endless display and result dialog) and "EndlessBoss"
// (the boss chain of every fifteenth wave, with the same display and dialog and the
// portraits of the chain's bosses).
void RegisterEndlessScenes();

} // namespace brawler
