/*
 * Builds the coin shop of a screen, hidden until asked for. BuildCoinPackShelf finds or makes the
 * PurchaseIAP store front, lays a shade and panel on a separate canvas, and adds a CoinPackPanel
 * that PackCard then fills, one card for each entry of CoinPacks::kPacks. A buy button calls the
 * store front directly, while the close and plus buttons call the panel's Hide and Show. The panel
 * keeps references to the price, coin and status texts, so it has to exist before the cards are
 * built.
 */
#include "game/scenes/CoinPackShelf.h"

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "game/art/HudSprites.h"
#include "game/services/CoinPacks.h"
#include "game/services/PurchaseIAP.h"
#include "game/ui/CoinPackPanel.h"
#include "game/widgets/HudKit.h"

namespace brawler {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::World;

constexpr Vec2 kPanelSize{1060.0f, 500.0f};
constexpr float kCardWidth = 230.0f;
constexpr Color kCardColour = Color::Rgb8(255, 244, 214);
constexpr Color kCardRim = Color::Rgb8(214, 168, 92);

using BuyOperation = void (PurchaseIAP::*)();
// Member pointers let one loop bind a different purchase call to each card. The order must match
// CoinPacks::kPacks, because PackCard uses the same index for both; a fifth pack would need an
// entry here and in kCount.
constexpr BuyOperation kBuy[4] = {&PurchaseIAP::IAP1, &PurchaseIAP::IAP2, &PurchaseIAP::IAP3, &PurchaseIAP::IAP4};

// A heap of coins that grows with the pack: one coin for the smallest, a tall pile
// for the biggest.
void CoinHeap(World& world, GameObject& card, std::size_t pack) {
    static constexpr Vec2 kSpots[] = {{0, 0}, {-30, 14}, {30, 14}, {-14, -22}, {16, -26}, {-44, -10}, {44, -12},
                                      {0, -52}, {-28, -46}, {30, -48}};
    // Coins shown for each pack, indexed by pack. The largest count must not exceed the number of
    // entries in kSpots, which is ten.
    static constexpr int kCount[] = {1, 3, 6, 10};
    const int count = kCount[pack];
    // Runs from the last spot down to spot 0, so the middle coin is made last and lies over the
    // others. Pack 1 has three coins: i = 2 at (30, -64.8), i = 1 at (-30, -64.8), then i = 0 at
    // (0, -76).
    for (int i = count - 1; i >= 0; --i) {
        const Vec2 spot = kSpots[i];
        HudKit::Picture(world, card, "PackCoin" + std::to_string(i), "coin", {spot.x, -76.0f + spot.y * 0.8f},
                        {60.0f, 60.0f});
    }
}

void PackCard(World& world, GameObject& content, CoinPackPanel& panel, PurchaseIAP& front, std::size_t i) {
    // Centres the row of four on the panel: a step is 230 + 18 = 248, so the cards stand at -372,
    // -124, 124 and 372. The outer rims end at 372 + 119 = 491, inside the panel's half width of
    // 530.
    const float x = (float(i) - 1.5f) * (kCardWidth + 18.0f);
    GameObject& card = HudKit::Node(world, content, std::string("Pack") + std::to_string(i + 1), {x, 40.0f});
    // The rim is 8 larger than the face both ways, which leaves a border of 4 all round. It must
    // be made before the face, or it would cover it.
    HudKit::Plate(world, card, "PackRim", kCardRim, {}, {kCardWidth + 8.0f, 328.0f}, 24.0f);
    HudKit::Plate(world, card, "PackFace", kCardColour, {}, {kCardWidth, 320.0f}, 20.0f);
    // Only the second and fourth packs carry a badge. Its centre at -164 is the top edge of the
    // 328 high rim, so half of it stands above the card.
    if (i == 1 || i == 3) {
        const char* tag = i == 1 ? "POPULAR" : "BEST VALUE";
        engine::Image& badge = HudKit::Plate(world, card, "PackBadge", i == 1 ? Color::Rgb8(232, 64, 66)
                                                                               : Color::Rgb8(76, 196, 84),
                                             {0.0f, -164.0f}, {170.0f, 36.0f}, 18.0f);
        HudKit::Label(world, badge.gameObject(), "PackBadgeText", tag, {}, {170.0f, 36.0f}, 22.0f);
    }
    CoinHeap(world, card, i);
    panel.coinTexts[i] = HudKit::Label(world, card, "PackCoins", "", {0.0f, 6.0f}, {kCardWidth, 52.0f}, 44.0f,
                                       HudKit::kGold, engine::TextAlign::Center, 4.0f);
    HudKit::Label(world, card, "PackCoinsCaption", "COINS", {0.0f, 46.0f}, {kCardWidth, 30.0f}, 24.0f,
                  Color::Rgb8(120, 90, 60), engine::TextAlign::Center, 0.0f);
    // The button's object takes its name from the pack table while its action comes from kBuy, so
    // the two tables have to agree on the order.
    engine::Button& buy = HudKit::Button(world, card, CoinPacks::kPacks[i].operation, "button_green", {0.0f, 112.0f},
                                         {196.0f, 76.0f});
    panel.priceTexts[i] = HudKit::Label(world, buy.gameObject(), "PackPrice", "...", {0.0f, -4.0f}, {180.0f, 60.0f},
                                        34.0f, HudKit::kCream);
    buy.onClick.Add(&front, kBuy[i]);
}

} // namespace

CoinPackPanel& BuildCoinPackShelf(World& world, GameObject& coinBar) {
    HudSprites::Register();
    // A store front already in the scene is reused, so building the shelf does not add a second
    // one.
    PurchaseIAP* front = world.FindObjectOfType<PurchaseIAP>();
    if (!front) front = &world.Create("PurchaseIAP").Add<PurchaseIAP>();

    GameObject& layer = world.Create("CoinPackCanvas");
    layer.Add<engine::Canvas>().sortOrder = 100;
    GameObject& root = HudKit::Node(world, layer, "CoinPackPanel", {640.0f, 360.0f});
    // The menu shows through the shade; taps on it go nowhere.
    HudKit::Plate(world, root, "CoinPackShade", Color(0.02f, 0.02f, 0.08f, 0.72f), {}, engine::Canvas::kSize, 0.0f)
        .raycastTarget = true;
    GameObject& content = HudKit::Node(world, root, "Content", {0.0f, -6.0f});
    HudKit::Picture(world, content, "Panel", "panel", {}, kPanelSize);
    // Half the panel height up is its top edge, so the 116 high ribbon sits with 58 above the
    // panel and 58 over it.
    engine::Image& band = HudKit::Picture(world, content, "Title", "ribbon_blue", {0.0f, -kPanelSize.y * 0.5f},
                                          {600.0f, 116.0f});
    HudKit::Label(world, band.gameObject(), "TitleText", "COIN PACKS", {0.0f, -13.0f}, {480.0f, 76.0f}, 56.0f,
                  HudKit::kCream)
        .style.outlineWidth = 4.0f;

    auto& panel = root.Add<CoinPackPanel>();
    panel.purchase = *front;
    for (std::size_t i = 0; i < CoinPacks::kPacks.size(); ++i) PackCard(world, content, panel, *front, i);
    panel.statusText = HudKit::Label(world, content, "StoreStatus", "", {0.0f, kPanelSize.y * 0.5f - 36.0f},
                                     {700.0f, 34.0f}, 26.0f, Color::Rgb8(120, 90, 60), engine::TextAlign::Center,
                                     0.0f);
    engine::Button& close = HudKit::IconButton(world, content, "coinPackCloseButton", "circle_red", "close",
                                               {kPanelSize.x * 0.5f - 20.0f, -kPanelSize.y * 0.5f + 20.0f}, 84.0f);
    close.onClick.Add(&panel, &CoinPackPanel::Hide);

    // This button hangs on the coin bar and not under root, so switching root off does not take
    // away the way to open the panel.
    engine::Button& plus = HudKit::IconButton(world, coinBar, "coinPackButton", "circle_green", "plus",
                                              {110.0f, 0.0f}, 60.0f);
    plus.onClick.Add(&panel, &CoinPackPanel::Show);
    root.SetActive(false);
    return panel;
}

} // namespace brawler
