#pragma once

namespace brawler {

// Draw order of the street's figures (world sorting layers): shadows and reach
// marks lie on the street, the figures stand above them, the fighter's weapon
// trail and the blood bursts fly in front.
struct CombatLayers {
    static constexpr int Shadow = 10;
    static constexpr int Figure = 20;
    static constexpr int Effect = 30;
    static constexpr int EnemyOrder = 0;
    // The dead lie behind every living figure, so a pile of bodies never hides them.
    static constexpr int DeadOrder = -10;
    static constexpr int FighterOrder = 10;
};

} // namespace brawler
