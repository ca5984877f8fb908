/*
 * Adds the coin packs, the share button and the leaderboard front to the menu, giving each
 * controller an object of its own outside the canvas.
 */
#include "game/scenes/MenuServices.h"

#include "engine/core/World.h"
#include "game/scenes/CoinPackShelf.h"
#include "game/services/LeaderboardController.h"
#include "game/services/SharingController.h"
#include "game/widgets/HudKit.h"

namespace brawler {

void AddLeaderboardController(engine::World& world) {
    world.Create("LeaderboardController").Add<LeaderboardController>();
}

void BuildMenuServices(engine::World& world, engine::GameObject& canvas, engine::GameObject& coinBar) {
    BuildCoinPackShelf(world, coinBar);

    // Stands above the RANKS entry at the same x. Its caption ends at y = 462 + 64 + 17 = 543, 13
    // units before that button's face begins.
    engine::Button& share = HudKit::IconButton(world, canvas, "shareButton", "circle_blue", "share", {1204.0f, 462.0f},
                                               96.0f);
    HudKit::Label(world, share.gameObject(), "shareButtonLabel", "SHARE", {0.0f, 64.0f}, {150.0f, 34.0f}, 24.0f);
    auto& sharing = world.Create("SharingController").Add<SharingController>();
    sharing.m_SystemSharingDialog = share;

    AddLeaderboardController(world);
}

} // namespace brawler
