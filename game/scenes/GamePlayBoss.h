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

// Puts the pieces of a boss duel together, for any duel scene. Needs parts.fighter
// and parts.canvas (and parts.hudRoot when there is one): the duel fighter on the
// fighter (switched off), the two bosses on the right of the street (inactive), the
// duel's interface (hidden: parts.duelHearts hearts, each boss's health bar and
// portrait, the arrow bar with its time bar, the perfect-streak popup). Fills
// parts.bossPlayer, parts.bosses, parts.bossUI and parts.waveUI.
void BuildDuel(engine::World& world, GamePlayParts& parts);

// The boss duel of the "GamePlay" scene: the pieces of BuildDuel, after the combat
// and interface builders, and the BossSceneController wired to them (also in
// parts.bossSceneController).
void BuildBoss(engine::World& world, GamePlayParts& parts);

} // namespace brawler
