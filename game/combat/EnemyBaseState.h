#pragma once

namespace brawler {

// What an enemy is doing. Idle is the freeze after another enemy has struck; Trigger
// lasts one frame, after the fighter has picked the enemy as its target.
enum class EnemyBaseState { Idle = 0, Running = 1, BeHit = 2, Trigger = 3, Attacking = 4, Dead = 5 };

const char* EnemyBaseStateName(EnemyBaseState state);

} // namespace brawler
