#pragma once
#include "engine/core/Color.h"

namespace engine {

// The colours of the built-in sprites: flat bases with a darker rim and a light
// highlight, one dark ink for the rims of white icons.
struct SpritePalette {
    static constexpr Color kInk = Color::Rgb8(24, 26, 46);
    static constexpr Color kWhite = Color::Rgb8(255, 255, 255);
    static constexpr Color kShine = Color(1.0f, 1.0f, 1.0f, 0.32f);
    static constexpr Color kGreen = Color::Rgb8(76, 196, 84);
    static constexpr Color kBlue = Color::Rgb8(58, 144, 240);
    static constexpr Color kOrange = Color::Rgb8(255, 150, 40);
    static constexpr Color kRed = Color::Rgb8(232, 64, 66);
    static constexpr Color kGrey = Color::Rgb8(138, 146, 160);
    static constexpr Color kYellow = Color::Rgb8(255, 206, 48);
    static constexpr Color kPurple = Color::Rgb8(150, 92, 220);
    static constexpr Color kGold = Color::Rgb8(255, 196, 40);
    static constexpr Color kGoldDark = Color::Rgb8(150, 92, 10);
    static constexpr Color kGoldLight = Color::Rgb8(255, 234, 140);
    static constexpr Color kSilver = Color::Rgb8(214, 222, 236);
    static constexpr Color kBronze = Color::Rgb8(214, 128, 64);
    static constexpr Color kBone = Color::Rgb8(246, 240, 226);
    static constexpr Color kSkin = Color::Rgb8(250, 200, 150);
    static constexpr Color kWood = Color::Rgb8(120, 72, 38);
    static constexpr Color kPanel = Color::Rgb8(244, 238, 224);
    static constexpr Color kPanelDark = Color(0.12f, 0.14f, 0.23f, 0.95f);

    // The rim shade of a base colour.
    static constexpr Color Rim(Color base) { return base.Scaled(0.42f); }
    // The lower, shaded edge of a raised face.
    static constexpr Color Shade(Color base) { return base.Scaled(0.74f); }
    static constexpr Color Light(Color base, float t = 0.45f) { return Color::Lerp(base, kWhite.WithAlpha(base.a), t); }
};

} // namespace engine
