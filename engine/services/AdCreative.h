#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"

namespace engine {

class World;

// The made-up advertisements the desktop providers show: three made-up mobile games,
// each with a poster, an app icon, a title and a tagline, drawn by code as sprites
// of the SpriteLibrary ("ad_poster_<n>", "ad_icon_<n>"). Builds the card of a
// full-screen advertisement and the banner strip.
class AdCreative {
public:
    struct Game {
        std::string title;
        std::string tagline;
        std::string bannerLine; // short enough for the banner strip
        Color backdrop;   // the card behind the poster
        Color accent;     // the title and the progress bar
    };

    static int Count();
    // The game of the n-th advertisement shown (they take turns).
    static const Game& Pick(int n);
    static std::string PosterSprite(int n);
    static std::string IconSprite(int n);
    // Registers the posters and icons once.
    static void RegisterSprites();

    // The card of a full-screen advertisement (960 x 600), centred on the canvas
    // under parent; returns the card.
    static GameObject& BuildCard(World& world, GameObject& parent, int n);
    // A persistent top-most canvas with the banner strip at the bottom of the screen.
    static GameObject& BuildBanner(World& world, int n);
};

} // namespace engine
