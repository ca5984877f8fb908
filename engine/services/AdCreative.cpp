/*
 * Builds the two kinds of advert from plain UI objects: a large card hung under a parent the
 * caller supplies, and a slim banner with its own root and canvas. Both take their words, colours
 * and sprite names from one shared list of games, which has to be installed first for anything but
 * a plain fallback to show. A number chooses the game and wraps round the list, so callers can
 * simply count upwards. Small helpers create, size and anchor each piece, then return the
 * component for further styling.
 */
#include "engine/services/AdCreative.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpritePalette.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

using P = SpritePalette;

constexpr int kBannerSortOrder = 29000;

// Starts with raycastTarget off, so decoration takes no taps; a caller that wants them must switch
// it back on through the returned reference.
Image& AddImage(World& world, GameObject& parent, const std::string& name, Vec2 size, Vec2 anchor, Vec2 offset,
                Color colour) {
    GameObject& o = world.Create(name, &parent);
    auto& image = o.Add<Image>();
    image.size = size;
    image.color = colour;
    image.raycastTarget = false;
    Anchor(o, anchor, offset);
    return image;
}

// Two sizes are in play: size goes to the Text constructor, while box becomes the component's own
// text.size.
Text& AddText(World& world, GameObject& parent, const std::string& name, const std::string& value, float size,
              Color colour, Vec2 box, Vec2 anchor, Vec2 offset, TextAlign align = TextAlign::Left) {
    GameObject& o = world.Create(name, &parent);
    auto& text = o.Add<Text>(value, size, colour);
    text.size = box;
    text.style.align = align;
    Anchor(o, anchor, offset);
    return text;
}

// The offset places the first star and the rest step right by 1.05 times the size: at size 30 from
// x 204 they land at 204, 235.5, 267, 298.5 and 330.
void AddStars(World& world, GameObject& parent, Vec2 anchor, Vec2 offset, float size) {
    for (int i = 0; i < 5; ++i)
        AddImage(world, parent, "adStar", {size, size}, anchor, {offset.x + float(i) * size * 1.05f, offset.y},
                 Color::White())
            .SetSprite("star");
}

std::vector<AdCreative::Game>& Installed() {
    static std::vector<AdCreative::Game> games;
    return games;
}

} // namespace

// Replaces the whole list, so a reference obtained earlier from Pick must not be kept across this
// call.
void AdCreative::Install(std::vector<Game> games) { Installed() = std::move(games); }

int AdCreative::Count() { return int(Installed().size()); }

// An empty list returns early, before the remainder would divide by zero. Adding count makes
// negative numbers wrap too: with three games, -1 gives index 2 and 4 gives index 1.
const AdCreative::Game& AdCreative::Pick(int n) {
    static const Game plain{"", "", "", Color::Rgb8(60, 64, 84), Color::White(), "", ""};
    const int count = Count();
    if (count == 0) return plain;
    return Installed()[std::size_t(((n % count) + count) % count)];
}

GameObject& AdCreative::BuildCard(World& world, GameObject& parent, int n) {
    const Game& game = Pick(n);
    Image& card = AddImage(world, parent, "adCard", {960.0f, 600.0f}, {0.5f, 0.5f}, {0.0f, 14.0f}, game.backdrop);
    card.cornerRadius = 30.0f;
    card.raycastTarget = true;
    GameObject& root = card.gameObject();
    // Centred 200 below the card's top, the poster covers 20 to 380 of its 600 height; the icon
    // below starts at 428.
    if (!game.posterSprite.empty())
        AddImage(world, root, "adPoster", {920.0f, 360.0f}, {0.5f, 0.0f}, {0.0f, 200.0f}, Color::White())
            .SetSprite(game.posterSprite);
    if (!game.iconSprite.empty())
        AddImage(world, root, "adIcon", {132.0f, 132.0f}, {0.0f, 1.0f}, {96.0f, -106.0f}, Color::White())
            .SetSprite(game.iconSprite);
    // The 460 wide box centred at 420 spans 190 to 650, between the icon's right edge at 162 and
    // the install button's left edge at 685.
    AddText(world, root, "adTitle", game.title, 50.0f, game.accent, {460.0f, 60.0f}, {0.0f, 1.0f}, {420.0f, -150.0f});
    AddText(world, root, "adTagline", game.tagline, 26.0f, Color(1, 1, 1, 0.92f), {460.0f, 36.0f}, {0.0f, 1.0f},
            {420.0f, -104.0f});
    AddStars(world, root, {0.0f, 1.0f}, {204.0f, -62.0f}, 30.0f);
    AddText(world, root, "adRating", "4.8  FREE", 24.0f, Color(1, 1, 1, 0.8f), {200.0f, 32.0f}, {0.0f, 1.0f},
            {450.0f, -62.0f});
    Image& install = AddImage(world, root, "adInstall", {250.0f, 92.0f}, {1.0f, 1.0f}, {-150.0f, -96.0f}, Color::White());
    install.SetSprite("button_green");
    install.raycastTarget = true;
    install.gameObject().Add<Button>();
    AddText(world, install.gameObject(), "adInstallLabel", "INSTALL", 34.0f, Color::White(), {240.0f, 60.0f},
            {0.5f, 0.5f}, {0.0f, -4.0f}, TextAlign::Center)
        .style.outline = P::Rim(P::kGreen);
    return root;
}

// Each call creates another root, so a caller changing the game must remove the previous banner
// itself.
GameObject& AdCreative::BuildBanner(World& world, int n) {
    const Game& game = Pick(n);
    GameObject& root = world.Create("AdBanner");
    root.SetPersistent(true);
    root.Add<Canvas>().sortOrder = kBannerSortOrder;
    // Like a native banner it sits over the game without catching its taps. It is a
    // standard banner's size, so it stays clear of the menu's corner buttons.
    // Anchored by its centre at the bottom middle of the screen.
    const Rect band = BannerBand();
    // The offset is measured from the bottom anchor, hence the band's centre minus 720: a band at
    // y 640 and 80 high would give -40.
    Image& strip = AddImage(world, root, "adBannerStrip", kBannerSize, {0.5f, 1.0f},
                            {0.0f, band.y + band.h * 0.5f - 720.0f}, Color::Rgb8(250, 250, 252));
    strip.cornerRadius = 14.0f;
    GameObject& s = strip.gameObject();
    AddImage(world, s, "adBannerEdge", {kBannerSize.x, 6.0f}, {0.5f, 0.0f}, {0.0f, 3.0f}, game.backdrop).cornerRadius = 3.0f;
    if (!game.iconSprite.empty())
        AddImage(world, s, "adBannerIcon", {58.0f, 58.0f}, {0.0f, 0.5f}, {40.0f, 2.0f}, Color::White())
            .SetSprite(game.iconSprite);
    // Text runs from 80 to 350 and the button begins 114 from the right edge, so a strip under 464
    // wide would make them overlap.
    AddText(world, s, "adBannerTitle", game.title, 25.0f, P::kInk, {270.0f, 30.0f}, {0.0f, 0.5f}, {215.0f, -11.0f});
    AddText(world, s, "adBannerTagline", game.bannerLine, 17.0f, Color::Rgb8(96, 100, 120), {270.0f, 24.0f},
            {0.0f, 0.5f}, {215.0f, 16.0f});
    Image& open = AddImage(world, s, "adBannerOpen", {104.0f, 50.0f}, {1.0f, 0.5f}, {-62.0f, 2.0f}, Color::White());
    open.SetSprite("button_blue");
    AddText(world, open.gameObject(), "adBannerOpenLabel", "OPEN", 22.0f, Color::White(), {96.0f, 38.0f},
            {0.5f, 0.5f}, {0.0f, -3.0f}, TextAlign::Center);
    Image& badge = AddImage(world, s, "adBannerBadge", {30.0f, 18.0f}, {0.0f, 0.0f}, {20.0f, 13.0f}, P::kYellow);
    badge.cornerRadius = 5.0f;
    AddText(world, badge.gameObject(), "adBannerBadgeLabel", "AD", 13.0f, P::kInk, {30.0f, 18.0f}, {0.5f, 0.5f},
            {0.0f, 0.0f}, TextAlign::Center);
    return root;
}

} // namespace engine
