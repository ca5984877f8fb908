/*
 * Paints the wheel's pictures from plain shapes and registers each painter under a name in the
 * sprite library. The painters take their sizes from the pen's frame, so a picture scales with the
 * rectangle it is drawn in. Later shapes cover earlier ones, so the order of calls within a
 * painter makes the borders and highlights. PaintPrize serves two sets of sprites, with and
 * without digits, through lambdas that carry the amount.
 */
#include "game/ui/WheelSprites.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/NumberSprites.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/SpritePalette.h"
#include "engine/ui/SpritePen.h"

namespace brawler {
namespace {

using engine::Color;
using engine::Rect;
using engine::SpritePen;
using engine::Vec2;
using P = engine::SpritePalette;

// Eight such sectors fill the circle; the rim's bulbs are placed by this angle too.
constexpr float kSectorDegrees = 45.0f;

// Half the shorter side, so the circle fits a frame that is not square.
float Radius(const SpritePen& pen) { return std::min(pen.Frame().w, pen.Frame().h) * 0.5f; }

// One wedge pointing up from the centre; a lighter inner band gives it depth.
void PaintSector(const SpritePen& pen) {
    const Vec2 c = pen.Frame().Center();
    const float r = Radius(pen);
    const float half = kSectorDegrees * 0.5f;
    // Starting at -22.5 and sweeping 45 degrees centres the wedge on 0, straight up.
    pen.Pie(c, r, -half, kSectorDegrees, Color::White());
    if (!pen.Flat()) {
        pen.Pie(c, r * 0.96f, -half + 1.0f, kSectorDegrees - 2.0f, Color(1, 1, 1, 0.08f));
        // Only one edge gets a line, so wedges set side by side have a single line at each border.
        pen.Line(c, SpritePen::OnCircle(c, r, -half), r * 0.018f, Color(1, 1, 1, 0.85f));
    }
}

void PaintRim(const SpritePen& pen) {
    const Vec2 c = pen.Frame().Center();
    const float r = Radius(pen);
    pen.Ring(c, r * 0.95f, r * 0.1f, P::kGoldDark);
    // Narrower than the dark ring on the same radius, which stays visible as a border.
    pen.Ring(c, r * 0.95f, r * 0.07f, P::kGold);
    pen.Ring(c, r * 0.9f, r * 0.012f, P::kGoldLight);
    constexpr int kBulbs = 16;
    for (int i = 0; i < kBulbs; ++i) {
        // Bulbs stand 22.5 degrees apart, beginning at 22.5: even ones fall at 22.5, 67.5 and so
        // on, odd ones at 45, 90 and so on. For a sector centred on 0 that means a bulb at each
        // border. The count must stay even for the two colours to alternate where the circle
        // closes.
        const Vec2 at = SpritePen::OnCircle(c, r * 0.95f, 360.0f * float(i) / kBulbs + kSectorDegrees * 0.5f);
        pen.Circle(at, r * 0.032f, i % 2 ? Color::Rgb8(255, 250, 220) : Color::Rgb8(255, 120, 90));
        pen.Circle(at, r * 0.014f, Color(1, 1, 1, 0.9f));
    }
}

void PaintHub(const SpritePen& pen) {
    const Vec2 c = pen.Frame().Center();
    const float r = Radius(pen);
    pen.Circle(c, r, P::kGoldDark);
    pen.Circle(c, r * 0.84f, P::kGold);
    pen.Circle(c, r * 0.6f, P::kGoldLight);
    std::vector<Vec2> star;
    // Ten points 36 degrees apart alternate between the long and the short radius, which makes
    // five tips, the first at the top.
    for (int i = 0; i < 10; ++i) star.push_back(SpritePen::OnCircle(c, i % 2 ? r * 0.22f : r * 0.5f, 36.0f * float(i)));
    pen.Polygon(star, Color::Rgb8(232, 64, 66));
}

// A pointer hanging from the top, its tip down into the wheel.
void PaintPointer(const SpritePen& pen) {
    const std::vector<Vec2> outer{pen.P(0.08f, 0.1f), pen.P(0.92f, 0.1f), pen.P(0.5f, 0.98f)};
    const std::vector<Vec2> inner{pen.P(0.2f, 0.18f), pen.P(0.8f, 0.18f), pen.P(0.5f, 0.84f)};
    pen.Polygon(outer, P::Rim(P::kRed));
    // Drawn over the larger triangle, which remains as a rim: the tips lie at 0.98 and 0.84 of the
    // height.
    pen.Polygon(inner, P::kRed);
    pen.Circle(pen.P(0.5f, 0.22f), pen.S(0.13f), P::kGoldDark);
    pen.Circle(pen.P(0.5f, 0.22f), pen.S(0.09f), P::kGoldLight);
}

void PaintCoinAt(const SpritePen& pen, const Rect& r) {
    // Looked up at each painting, so the coin may be registered after the wheel's sprites; until
    // it is found, a prize shows no coins.
    if (const engine::Sprite* coin = engine::SpriteLibrary::Find("coin")) {
        // The pen's flat mode is handed on, so the coin is drawn in the same mode as the picture
        // round it.
        if (pen.Flat()) coin->DrawFlat(pen.List(), r, pen.Ink(Color::White()));
        else coin->Draw(pen.List(), r, pen.Ink(Color::White()));
    }
}

// A pile of coins over the amount's digits (or, for the prize dialog that says the
// amount in words, without them): the pile grows with the prize.
void PaintPrize(const SpritePen& pen, int amount, bool digitsToo) {
    const Rect f = pen.Frame();
    // Whole division gives 1 coin for 50, 2 for 100 and 4 for 200; the clamp keeps 1 below 50 and
    // 4 above 200.
    const int coins = std::clamp(amount / 50, 1, 4);
    const float coinSide = f.w * 0.42f;
    for (int i = 0; i < coins; ++i) {
        // The row is centred and its coins overlap, each 0.42 of a coin's side from the next: four
        // coins sit at -1.5, -0.5, 0.5 and 1.5 steps. Odd ones are raised a little.
        const float x = f.x + f.w * 0.5f + (float(i) - float(coins - 1) * 0.5f) * coinSide * 0.42f;
        const float y = f.y + f.h * 0.3f - float(i % 2) * coinSide * 0.12f;
        PaintCoinAt(pen, Rect::FromCenter({x, y}, {coinSide, coinSide}));
    }
    if (!digitsToo) return;
    const std::string digits = std::to_string(amount);
    const float digitH = f.h * 0.34f;
    const float digitW = digitH * engine::NumberSprites::kDigitAspect;
    // Centres the number whatever its length: "150" starts one and a half digit widths left of the
    // middle.
    const float startX = f.x + f.w * 0.5f - digitW * float(digits.size()) * 0.5f;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const Rect cell{startX + digitW * float(i), f.y + f.h * 0.6f, digitW, digitH};
        // The subtraction yields a digit only for an amount without a minus sign, which holds for
        // the amounts registered below.
        engine::NumberSprites::PaintDigit(pen.Sub(cell), digits[i] - '0', Color::White());
    }
}

// The try-again blank: a four-leaf clover.
void PaintClover(const SpritePen& pen) {
    const Vec2 c = pen.P(0.5f, 0.45f);
    const float leaf = pen.S(0.17f);
    // The stem goes first, so the leaves cover its upper end.
    pen.Line(c, pen.P(0.62f, 0.9f), pen.S(0.08f), Color::Rgb8(30, 110, 50));
    for (int i = 0; i < 4; ++i) {
        // The leaves sit on the diagonals, at 45, 135, 225 and 315 degrees, each with its
        // highlight on the same side.
        const Vec2 at = SpritePen::OnCircle(c, leaf * 0.95f, 45.0f + 90.0f * float(i));
        pen.Circle(at, leaf * 1.1f, Color::Rgb8(30, 110, 50));
        pen.Circle(at, leaf * 0.9f, P::kGreen);
        pen.Circle(SpritePen::OnCircle(at, leaf * 0.3f, -45.0f), leaf * 0.25f, Color(1, 1, 1, 0.35f));
    }
    pen.Circle(c, leaf * 0.35f, Color::Rgb8(30, 110, 50));
}

// The no-advertisements prize: a video screen struck through.
void PaintNoAds(const SpritePen& pen) {
    const Rect screen = pen.R(0.14f, 0.28f, 0.72f, 0.46f);
    pen.RoundedRect(screen, pen.S(0.08f), P::kInk);
    pen.RoundedRect(pen.R(0.19f, 0.33f, 0.62f, 0.36f), pen.S(0.05f), P::kWhite);
    const std::vector<Vec2> play{pen.P(0.44f, 0.4f), pen.P(0.44f, 0.62f), pen.P(0.6f, 0.51f)};
    pen.Polygon(play, P::kBlue);
    const Vec2 c = pen.P(0.5f, 0.51f);
    pen.Ring(c, pen.S(0.4f), pen.S(0.09f), P::kRed);
    // The two angles are 180 degrees apart, so the bar runs through the centre; its ends at 0.36
    // stop short of the ring's radius of 0.4.
    pen.Line(SpritePen::OnCircle(c, pen.S(0.36f), -45.0f), SpritePen::OnCircle(c, pen.S(0.36f), 135.0f), pen.S(0.09f),
             P::kRed);
}

} // namespace

// Register makes piles for 50, 100, 150 and 200 only; another amount still gives a name, but no
// sprite is registered for it here.
std::string WheelSprites::PileSprite(int amount) { return "wheel_pile_" + std::to_string(amount); }

void WheelSprites::Register() {
    // The sector is registered first and stands for the whole set, so a repeated call changes
    // nothing.
    if (engine::SpriteLibrary::Has("wheel_sector")) return;
    engine::SpriteLibrary::Register(engine::Sprite("wheel_sector", PaintSector));
    engine::SpriteLibrary::Register(engine::Sprite("wheel_rim", PaintRim));
    engine::SpriteLibrary::Register(engine::Sprite("wheel_hub", PaintHub));
    engine::SpriteLibrary::Register(engine::Sprite("wheel_pointer", PaintPointer, 0.8f));
    for (int amount : {50, 100, 150, 200}) {
        // The amount is captured by value, because the painter is used after the loop variable is
        // gone.
        engine::SpriteLibrary::Register(engine::Sprite(
            "wheel_prize_" + std::to_string(amount), [amount](const SpritePen& pen) { PaintPrize(pen, amount, true); }));
        engine::SpriteLibrary::Register(
            engine::Sprite(PileSprite(amount), [amount](const SpritePen& pen) { PaintPrize(pen, amount, false); }));
    }
    engine::SpriteLibrary::Register(engine::Sprite("wheel_clover", PaintClover));
    engine::SpriteLibrary::Register(engine::Sprite("wheel_noads", PaintNoAds));
}

} // namespace brawler
