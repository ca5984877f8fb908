#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace engine {
class World;
}

namespace brawler {

struct GamePlayParts;
class EndlessDialog;
class EndlessUI;
class PauseDialog;
class TopUIDrop;

// What the endless display hands to the scene that wires it.
struct EndlessHudParts {
    engine::Ref<TopUIDrop> topBar;
    engine::Ref<engine::Text> waveText;
    engine::Ref<EndlessUI> endlessUI;
    engine::Ref<EndlessDialog> endlessDialog;
    engine::Ref<PauseDialog> pauseDialog;
};

// Puts the display of the endless scenes together under parts.canvas, in drawing
// order: the container for the duel's widgets (parts.hudRoot), the top bar (coins,
// the wave ribbon, leaderboard, pause) that slides in with TopUIDrop, the coin
// counter, the pause dialog (resume, restart the wave, quit) and the endless result
// dialog, both hidden. EndlessUI holds the scene actions.
EndlessHudParts BuildEndlessHud(engine::World& world, GamePlayParts& parts);

} // namespace brawler
