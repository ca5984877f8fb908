#pragma once

namespace engine {
class GameObject;
class World;
} // namespace engine

namespace brawler {

class AdsController;

// The main menu's rewards and settings: the daily gift, the free-coin video offer and
// its panel, the reward pop-up, the settings panel and the quit button. Gives the
// reward pop-up's root.
engine::GameObject& BuildMenuRewards(engine::World& world, engine::GameObject& canvas);
// Lets the free-video button follow whether a rewarded advertisement is ready.
void WireMenuRewardsAds(engine::World& world, AdsController& ads);

} // namespace brawler
