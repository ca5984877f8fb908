#pragma once

namespace brawler {

// What the crowd fighter is doing: waiting for a tap, dashing at a target, off
// balance after a miss, or dead (final for the scene).
enum class PlayerState { Idle = 0, Attacking = 1, Recovery = 2, Dead = 3 };

const char* PlayerStateName(PlayerState state);

} // namespace brawler
