#pragma once
#include <array>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"

namespace brawler {

// The colours and the light of one street backdrop (dusk, day, night): what every
// layer of that backdrop draws with.
struct StreetTheme {
    // Sky, top to horizon.
    engine::Color skyTop, skyMid, skyHorizon;
    // Sun or moon, placed relative to the camera.
    engine::Color sun, sunGlow;
    engine::Vec2 sunAt;
    float sunRadius = 1.6f;
    bool moon = false;
    int stars = 0;
    engine::Color cloud, cloudShade;
    int clouds = 5;
    // Far skyline silhouettes.
    engine::Color skyline, skylineHaze, skylineWindow;
    float skylineLit = 0.0f;
    // Near buildings.
    std::array<engine::Color, 5> walls;
    engine::Color trim, windowLit, windowDark, windowFrame, shopGlow;
    std::array<engine::Color, 3> awnings;
    float windowsLit = 0.3f;
    bool neon = false;
    // The street.
    engine::Color wallStone, railing, sidewalk, sidewalkJoint, kerbTop, kerbFace, road, roadFar, laneMark;
    engine::Color lampPost, lampLight;
    bool lampsOn = false;
    bool wet = false;
    engine::Color foliage, foliageDark;

    static StreetTheme Dusk();
    static StreetTheme Day();
    static StreetTheme Night();
};

} // namespace brawler
