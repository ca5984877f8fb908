#pragma once
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Rect.h"

namespace engine {

class World;

// The advertisements the desktop providers show: the card of a full-screen
// advertisement and the banner strip are laid out here; what they advertise (a
// title, a tagline, colours, and the sprites of a poster and an app icon) the game
// installs at start-up. The advertised games take turns in the order installed.
class AdCreative {
public:
    struct Game {
        std::string title;
        std::string tagline;
        std::string bannerLine;   // short enough for the banner strip
        Color backdrop;           // the card behind the poster
        Color accent;             // the title and the progress bar
        std::string posterSprite; // 920 x 360 on the card
        std::string iconSprite;   // square, on the card and the strip
    };

    // Replaces the advertised games. With none installed the card and the strip
    // come up without a title, a tagline or pictures.
    static void Install(std::vector<Game> games);
    static int Count();
    // The game of the n-th advertisement shown.
    static const Game& Pick(int n);

    // The card of a full-screen advertisement (960 x 600), centred on the canvas
    // under parent; returns the card.
    static GameObject& BuildCard(World& world, GameObject& parent, int n);
    // Where the banner strip sits on the 1280x720 canvas, bottom centre. Screens that
    // the banner stays over keep their controls out of it.
    static constexpr Vec2 kBannerSize{480.0f, 76.0f};
    static constexpr float kBannerBottomGap = 6.0f;
    static constexpr Rect BannerBand() {
        return {(1280.0f - kBannerSize.x) * 0.5f, 720.0f - kBannerBottomGap - kBannerSize.y, kBannerSize.x,
                kBannerSize.y};
    }
    // A persistent top-most canvas with the banner strip at the bottom of the screen.
    static GameObject& BuildBanner(World& world, int n);
};

} // namespace engine
