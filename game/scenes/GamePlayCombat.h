#pragma once

namespace engine {
class World;
}

namespace brawler {

struct GamePlayParts;

// Puts the crowd fight of the "GamePlay" scene together: the camera rig (camera,
// controller, the two shakes, CameraFollow, CameraTargetManager), the fighter above
// the screen with its animation, weapon trail, shadow and strike marker, the tap
// input, the enemy roster (with the enemy templates) and, unless parts.levelFlow is
// off, the level flow. Fills the
// combat fields of parts; the level flow's links to the banner, the boss duel and
// the duel fighter are wired by the scene afterwards.
void BuildCombat(engine::World& world, GamePlayParts& parts);

} // namespace brawler
