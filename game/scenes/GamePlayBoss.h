#pragma once

namespace engine {
class World;
}

namespace brawler {

struct GamePlayParts;

// Registers what the duel instantiates by name: the arrow templates "Boss/ArrowLeft"
// and "Boss/ArrowRight", and the two boss portraits "boss01_portrait" and
// "boss02_portrait" in the sprite library. Safe to call more than once.
void RegisterBossTemplates();

// Puts the boss duel of the "GamePlay" scene together. Runs after the combat and
// interface builders (it needs parts.fighter and parts.canvas, and parts.hudRoot when
// there is one): the duel fighter on the fighter (switched off until a boss level
// switches it on), the two bosses on the right of the street (inactive), the duel's
// interface (hidden: hearts, the boss's health bar and portrait, the arrow bar with
// its time bar, the perfect-streak popup) and the BossSceneController wired to them.
// Fills parts.bossSceneController, parts.bossPlayer and parts.waveUI.
void BuildBoss(engine::World& world, GamePlayParts& parts);

} // namespace brawler
