#pragma once

namespace engine {
class GameObject;
class World;
} // namespace engine

namespace brawler {

class CoinPackPanel;

// Puts the coin packs on a screen: the scene's store front (PurchaseIAP, made when the
// scene has none), the coin-pack panel on a canvas of its own above the screen, and
// the "+" button (coinPackButton) at the right end of the balance bar coinBar.
CoinPackPanel& BuildCoinPackShelf(engine::World& world, engine::GameObject& coinBar);

} // namespace brawler
