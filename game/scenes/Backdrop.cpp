#include "game/scenes/Backdrop.h"

#include "engine/render/SceneRenderer.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/presentation/BackgroundController.h"
#include "game/presentation/BuildingLayer.h"
#include "game/presentation/CloudLayer.h"
#include "game/presentation/FogLayer.h"
#include "game/presentation/LeafLayer.h"
#include "game/presentation/RainLayer.h"
#include "game/presentation/ScrollBackground.h"
#include "game/presentation/SkyLayer.h"
#include "game/presentation/SkylineLayer.h"
#include "game/presentation/StreetLayer.h"
#include "game/presentation/StreetTheme.h"

namespace brawler {
namespace {

// One tile is a little wider than the screen (35.6 units); four of them keep the
// screen covered however the camera shakes.
constexpr float kTileSize = 36.0f;
constexpr int kTiles = 4;

// Sorting layers, back to front; the figures start at layer 0.
constexpr int kSkyLayer = -100;
constexpr int kCloudLayer = -95;
constexpr int kSkylineLayer = -90;
constexpr int kBuildingLayer = -80;
constexpr int kStreetLayer = -70;
constexpr int kMistLayer = -10;
constexpr int kWeatherLayer = -5;
constexpr float kBackdropRefreshHz = 12.0f;
constexpr float kFarRefreshHz = 6.0f;
// How far each strip follows the camera (1: not at all on screen).
constexpr float kCloudSpeed = 0.95f;
constexpr float kSkylineSpeed = 0.9f;
constexpr float kBuildingSpeed = 0.6f;

struct Look {
    const char* name;
    StreetTheme theme;
};

template <class Layer>
void BuildStrip(engine::World& world, engine::GameObject& backdrop, const char* name, float speed, int sortingLayer,
                const StreetTheme& theme, unsigned seed) {
    engine::GameObject& strip = world.Create(name, &backdrop);
    for (int i = 0; i < kTiles; ++i) {
        engine::GameObject& tile = world.Create(std::string(name) + "Tile" + std::to_string(i), &strip);
        tile.transform().localPosition = {(float(i) - 0.5f * float(kTiles - 1)) * kTileSize, 0.0f};
        auto& layer = tile.Add<Layer>();
        layer.theme = theme;
        layer.tileWidth = kTileSize;
        layer.seed = seed * 10U + unsigned(i) + 1U;
        layer.sortingLayer = sortingLayer;
    }
    auto& scroll = strip.Add<ScrollBackground>();
    scroll.backgroundSize = kTileSize;
    scroll.paralaxSpeed = speed;
}

engine::GameObject& BuildLook(engine::World& world, engine::GameObject& root, const Look& look, unsigned seed) {
    engine::GameObject& backdrop = world.Create(look.name, &root);
    auto& sky = world.Create("Sky", &backdrop).Add<SkyLayer>();
    sky.theme = look.theme;
    sky.sortingLayer = kSkyLayer;
    BuildStrip<CloudLayer>(world, backdrop, "Clouds", kCloudSpeed, kCloudLayer, look.theme, seed);
    BuildStrip<SkylineLayer>(world, backdrop, "Skyline", kSkylineSpeed, kSkylineLayer, look.theme, seed);
    BuildStrip<BuildingLayer>(world, backdrop, "Buildings", kBuildingSpeed, kBuildingLayer, look.theme, seed);
    BuildStrip<StreetLayer>(world, backdrop, "Street", 0.0f, kStreetLayer, look.theme, seed);
    return backdrop;
}

// Child i belongs to backdrop i; all start switched off and the controller turns on
// the day's one.
engine::GameObject& BuildWeather(engine::World& world, engine::GameObject& root) {
    engine::GameObject& weather = world.Create("Weather", &root);

    engine::GameObject& leaves = world.Create("Weather_Leaves", &weather);
    leaves.Add<LeafLayer>().sortingLayer = kWeatherLayer;
    leaves.SetActive(false);

    engine::GameObject& mist = world.Create("Weather_Mist", &weather);
    auto& fog = mist.Add<FogLayer>();
    fog.colour = engine::Color(1.0f, 1.0f, 1.0f, 0.07f);
    fog.sortingLayer = kMistLayer;
    mist.SetActive(false);

    engine::GameObject& rain = world.Create("Weather_Rain", &weather);
    rain.Add<RainLayer>().sortingLayer = kWeatherLayer;
    auto& rainMist = rain.Add<FogLayer>();
    rainMist.colour = engine::Color(0.55f, 0.62f, 0.9f, 0.06f);
    rainMist.banks = 6;
    rainMist.sortingLayer = kMistLayer;
    rain.SetActive(false);
    return weather;
}

} // namespace

void BuildBackdrop(engine::World& world, engine::GameObject* parent) {
    engine::GameObject& root = world.Create("Backdrop", parent);
    const Look looks[] = {{"Background_Dusk", StreetTheme::Dusk()},
                          {"Background_Day", StreetTheme::Day()},
                          {"Background_Night", StreetTheme::Night()}};
    std::vector<engine::Ref<engine::GameObject>> backgrounds;
    unsigned seed = 1;
    for (const Look& look : looks) backgrounds.emplace_back(&BuildLook(world, root, look, seed++));
    engine::GameObject& weather = BuildWeather(world, root);
    auto& controller = root.Add<BackgroundController>();
    controller.backgrounds = std::move(backgrounds);
    controller.weather = weather;
    // The backdrop only animates slowly (twinkling stars, drifting clouds and mist,
    // pulsing lights), so its frame is kept in three levels, each redrawn a few
    // times a second or when the camera has moved it a whole pixel: the sky and far
    // skyline (which barely move), the buildings, the street. Falling rain and leaves
    // stay live.
    // The strips follow the camera across only: up and down they move as the street.
    engine::SceneRenderer::SetBackgroundLevels({{kBuildingLayer, kFarRefreshHz, {1.0f - kSkylineSpeed, 1.0f}},
                                                {kStreetLayer, kBackdropRefreshHz, {1.0f - kBuildingSpeed, 1.0f}},
                                                {kWeatherLayer, kBackdropRefreshHz, {1.0f, 1.0f}}});
}

} // namespace brawler
