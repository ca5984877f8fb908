#pragma once
#include "engine/core/World.h"
#include "game/scenes/GamePlayHud.h"
#include "game/scenes/GamePlayParts.h"
#include "game/ui/GameplayUI.h"
#include "ui_game/HudFixture.h"

namespace hud_test {

// The level-mode interface as the scene builds it, on its own canvas: the map,
// the top bar, the coin counter and the three dialogs.
class HudSceneFixture : public HudFixture {
protected:
    // isNew decides map mode (true) or play mode (false), as the scene's opening does.
    brawler::GameplayUI& BuildInterface(bool isNew = true) {
        brawler::GameInfo::IsNew().Value(isNew);
        parts.canvas = MakeCanvas();
        brawler::BuildHud(world(), parts);
        world().FlushAwake();
        return *parts.gameplayUI;
    }
    brawler::GameplayUI& ui() { return *parts.gameplayUI; }

    brawler::GamePlayParts parts;
};

} // namespace hud_test
