#pragma once

namespace brawler {

// The made-up advertisements the desktop providers show in this game: three made-up
// mobile games (Sky Harbor, Gem Digger, Noodle Dash), each with a poster, an app
// icon, a title and a tagline, the pictures drawn by code as sprites
// ("ad_poster_<n>", "ad_icon_<n>").
class AdGames {
public:
    // Registers the pictures and installs the games into the advertisement cards.
    // Safe to call again.
    static void Install();
};

} // namespace brawler
