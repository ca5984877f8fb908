#pragma once

namespace engine {
class GameObject;
class World;
} // namespace engine

namespace brawler {

// The main menu's services: the coin packs beside the balance, the share button with
// its SharingController, and the LeaderboardController (kept across scene loads).
void BuildMenuServices(engine::World& world, engine::GameObject& canvas, engine::GameObject& coinBar);

// The game-service front of a scene; a second one hands over to the first.
void AddLeaderboardController(engine::World& world);

} // namespace brawler
