/*
 * Builds the three palettes that the sky, skyline and street layers draw from. Each function
 * starts from a default StreetTheme, overwrites fields and returns it by value, so a field it
 * leaves out keeps the header's default. Besides colours, the themes carry switches and amounts
 * that change what the layers draw: skylineLit, lampsOn, wet, moon and stars.
 */
#include "game/presentation/StreetTheme.h"

namespace brawler {
namespace {

using engine::Color;

// Channels run from 0 to 255, and a colour is opaque unless a fourth value is given.
Color C(int r, int g, int b, int a = 255) { return Color::Rgb8(r, g, b, a); }

} // namespace

// Leaves moon, stars and wet at their defaults, so the sky has a plain sun without stars and the
// lit lamps cast no reflections on the road.
StreetTheme StreetTheme::Dusk() {
    StreetTheme t;
    t.skyTop = C(38, 40, 104);
    t.skyMid = C(168, 84, 132);
    t.skyHorizon = C(255, 170, 110);
    t.sun = C(255, 214, 130);
    t.sunGlow = C(255, 150, 90, 90);
    // Relative to the camera, not the world. SkyLayer spreads the glow to five radii, here 10
    // units around the disc.
    t.sunAt = {5.5f, 5.0f};
    t.sunRadius = 2.0f;
    t.cloud = C(255, 176, 150);
    t.cloudShade = C(196, 104, 136);
    t.clouds = 6;
    t.skyline = C(118, 72, 128);
    t.skylineHaze = C(222, 128, 128);
    t.skylineWindow = C(255, 200, 140);
    t.skylineLit = 0.12f;
    t.walls = {C(86, 52, 86), C(110, 60, 78), C(70, 56, 96), C(128, 78, 82), C(92, 70, 110)};
    t.trim = C(54, 34, 62);
    t.windowLit = C(255, 206, 120);
    t.windowDark = C(58, 40, 74);
    t.windowFrame = C(44, 28, 52);
    t.shopGlow = C(255, 190, 110);
    // StreetLayer also paints the bin from the second of these and the bench from the third, in
    // every theme.
    t.awnings = {C(214, 76, 80), C(60, 150, 150), C(232, 168, 64)};
    t.windowsLit = 0.42f;
    t.wallStone = C(120, 88, 110);
    t.railing = C(46, 30, 54);
    t.sidewalk = C(152, 116, 130);
    t.sidewalkJoint = C(122, 90, 108);
    t.kerbTop = C(196, 160, 168);
    t.kerbFace = C(104, 76, 96);
    t.road = C(52, 40, 64);
    t.roadFar = C(78, 58, 84);
    t.laneMark = C(240, 210, 150);
    t.lampPost = C(40, 26, 48);
    t.lampLight = C(255, 214, 140);
    t.lampsOn = true;
    t.foliage = C(214, 112, 64);
    t.foliageDark = C(150, 70, 62);
    return t;
}

StreetTheme StreetTheme::Day() {
    StreetTheme t;
    t.skyTop = C(58, 136, 232);
    t.skyMid = C(120, 186, 246);
    t.skyHorizon = C(206, 236, 252);
    t.sun = C(255, 250, 220);
    t.sunGlow = C(255, 248, 200, 70);
    t.sunAt = {-9.0f, 6.6f};
    t.sunRadius = 1.3f;
    t.cloud = C(255, 255, 255);
    t.cloudShade = C(206, 224, 244);
    t.clouds = 6;
    t.skyline = C(150, 182, 214);
    t.skylineHaze = C(200, 226, 244);
    t.skylineWindow = C(200, 224, 244);
    // Zero is more than "no lit windows": SkylineLayer then draws bands of glass instead and
    // leaves out the mast lights.
    t.skylineLit = 0.0f;
    t.walls = {C(206, 110, 84), C(234, 206, 156), C(92, 164, 160), C(232, 150, 110), C(160, 176, 206)};
    t.trim = C(246, 240, 226);
    t.windowLit = C(170, 214, 240);
    t.windowDark = C(90, 130, 170);
    t.windowFrame = C(250, 246, 236);
    t.shopGlow = C(190, 226, 246);
    t.awnings = {C(226, 72, 70), C(48, 150, 110), C(250, 184, 54)};
    t.windowsLit = 0.5f;
    t.wallStone = C(196, 184, 170);
    t.railing = C(58, 70, 84);
    t.sidewalk = C(206, 198, 186);
    t.sidewalkJoint = C(176, 166, 154);
    t.kerbTop = C(234, 230, 222);
    t.kerbFace = C(150, 144, 138);
    t.road = C(76, 80, 96);
    t.roadFar = C(104, 108, 122);
    t.laneMark = C(252, 252, 246);
    t.lampPost = C(52, 64, 80);
    // Still needed with the lamps off, since the unlit bulb is drawn in a duller shade of it.
    t.lampLight = C(255, 250, 220);
    t.lampsOn = false;
    t.foliage = C(96, 176, 84);
    t.foliageDark = C(60, 134, 70);
    return t;
}

StreetTheme StreetTheme::Night() {
    StreetTheme t;
    t.skyTop = C(6, 10, 30);
    t.skyMid = C(18, 26, 64);
    t.skyHorizon = C(52, 58, 108);
    // With moon set, this is the moon's colour, and its craters are a darker shade of it.
    t.sun = C(244, 242, 220);
    t.sunGlow = C(180, 200, 255, 60);
    t.sunAt = {8.0f, 6.4f};
    t.sunRadius = 1.2f;
    t.moon = true;
    // The other two themes keep the default of 0, which makes the star loop draw nothing.
    t.stars = 70;
    t.cloud = C(50, 58, 100);
    t.cloudShade = C(34, 40, 76);
    t.clouds = 4;
    t.skyline = C(30, 36, 72);
    // Equal to skyHorizon, so the feet of the towers melt into the sky behind them; change the two
    // together.
    t.skylineHaze = C(52, 58, 108);
    t.skylineWindow = C(255, 214, 130);
    t.skylineLit = 0.22f;
    t.walls = {C(34, 38, 66), C(44, 40, 70), C(30, 46, 66), C(52, 44, 68), C(38, 42, 80)};
    t.trim = C(20, 22, 42);
    t.windowLit = C(255, 204, 110);
    t.windowDark = C(24, 28, 50);
    t.windowFrame = C(16, 18, 34);
    t.shopGlow = C(255, 190, 100);
    t.awnings = {C(150, 46, 70), C(30, 110, 120), C(170, 120, 40)};
    t.windowsLit = 0.38f;
    t.neon = true;
    t.wallStone = C(52, 56, 84);
    t.railing = C(14, 16, 30);
    t.sidewalk = C(60, 64, 92);
    t.sidewalkJoint = C(44, 48, 74);
    t.kerbTop = C(96, 100, 130);
    t.kerbFace = C(38, 40, 64);
    t.road = C(22, 24, 40);
    t.roadFar = C(34, 36, 58);
    t.laneMark = C(210, 200, 160);
    t.lampPost = C(12, 14, 28);
    t.lampLight = C(255, 210, 130);
    t.lampsOn = true;
    // Adds puddles tinted with skyHorizon and, because lampsOn is set too, the lamps' streaks on
    // the road.
    t.wet = true;
    t.foliage = C(30, 52, 54);
    t.foliageDark = C(20, 34, 40);
    return t;
}

} // namespace brawler
