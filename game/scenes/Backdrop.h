#pragma once

namespace engine {
class GameObject;
class World;
}

namespace brawler {

// Puts the street backdrop of a fighting scene or the menu together under parent:
// three backdrops (dusk, day, night) of parallax strips (sky, clouds, far skyline,
// buildings, the street at y = -5.15), the weather layers that go with them, and
// the BackgroundController that picks the day's one. Everything draws on negative
// sorting layers, below the figures.
void BuildBackdrop(engine::World& world, engine::GameObject* parent);

} // namespace brawler
