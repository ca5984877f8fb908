/*
 * Paints panels, buttons, ribbons and small frames by stacking shapes from back to front, so the
 * strip a later shape leaves uncovered reads as a rim or a raised side. Sizes come from the pen's
 * frame, with pixel limits on the corners and edges of panels and rectangular buttons. Make binds
 * the painters to names and colours; the painters themselves keep no state.
 */
#include "engine/ui/PanelSprites.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Glyph.h"
#include "engine/ui/SpritePalette.h"
#include "engine/ui/SpritePen.h"

namespace engine {

namespace {

using P = SpritePalette;

// On a 400 by 200 frame the radius is 26 and the edge 5. The body is inset by 5 with radius 21 and
// the line by another 5 with radius 16: taking the inset off the radius keeps the corners
// concentric.
void PaintPanel(const SpritePen& pen, Color body, Color rim, Color line, Color shine) {
    const Rect r = pen.Frame();
    const float side = std::min(r.w, r.h);
    const float radius = std::min(26.0f, side * 0.3f);
    const float edge = std::clamp(side * 0.025f, 3.0f, 6.0f);
    pen.RoundedRect(r, radius, rim);
    const Rect inner = r.Inset(edge);
    pen.RoundedRect(inner, radius - edge, body);
    // A lit band along the top and a thin inner line make the panel read as a plate.
    const float band = std::min(inner.h * 0.16f, 20.0f);
    pen.RoundedRect({inner.x + radius * 0.6f, inner.y + edge * 0.8f, inner.w - radius * 1.2f, band}, band * 0.5f, shine);
    pen.RoundedRectOutline(inner.Inset(edge), radius - 2.0f * edge, 2.0f, line);
}

void PaintRibbon(const SpritePen& pen, Color base) {
    const Rect r = pen.Frame();
    // Height limits the tails too, so a long, low ribbon does not get overlong ends. At 300 by 60
    // the tail is 36.
    const float tail = std::min(r.w * 0.12f, r.h * 0.9f);
    const float drop = r.h * 0.22f;
    // The folded tails sit behind the band, lower and darker.
    for (int side : {-1, 1}) {
        const float outer = side < 0 ? r.x : r.x + r.w;
        // The tail runs to 1.3 times its width while the band starts at 1.0, so 10.8 pixels of a
        // 36 pixel tail lie under the band and no gap shows.
        const float inner = side < 0 ? r.x + tail * 1.3f : r.x + r.w - tail * 1.3f;
        const float notch = side < 0 ? r.x + tail * 0.45f : r.x + r.w - tail * 0.45f;
        // Listed in order around the outline; the notch comes last and pulls the outer edge
        // inwards into a swallowtail.
        const std::vector<Vec2> poly{{outer, r.y + drop}, {inner, r.y + drop}, {inner, r.y + r.h},
                                     {outer, r.y + r.h}, {notch, r.y + drop + (r.h - drop) * 0.5f}};
        Glyph g;
        g.Poly(poly);
        // A one-pixel unit frame: the glyph's coordinates are local pixels.
        const SpritePen pixels = pen.Sub({0, 0, 1, 1});
        g.Draw(pixels, P::Shade(base).Scaled(0.85f), P::Rim(base), 2.5f);
    }
    const Rect band{r.x + tail, r.y, r.w - 2.0f * tail, r.h - drop};
    pen.RoundedRect(band, 8.0f, P::Rim(base));
    const Rect face = band.Inset(3.0f);
    pen.RoundedRect(face, 6.0f, base);
    pen.RoundedRect({face.x + 8.0f, face.y + 3.0f, face.w - 16.0f, face.h * 0.34f}, face.h * 0.17f, P::kShine);
}

void PaintSlot(const SpritePen& pen) {
    const Rect r = pen.Frame();
    const float radius = std::min(18.0f, std::min(r.w, r.h) * 0.22f);
    pen.RoundedRect(r, radius, P::kInk);
    const Rect inner = r.Inset(4.0f);
    pen.RoundedRect(inner, radius - 4.0f, Color::Rgb8(48, 54, 82));
    // The inner shadow along the top makes the frame look sunk into the panel.
    pen.RoundedRect({inner.x, inner.y, inner.w, inner.h * 0.22f}, radius - 4.0f, Color(0, 0, 0, 0.28f));
    pen.RoundedRectOutline(inner, radius - 4.0f, 2.0f, Color(1, 1, 1, 0.12f));
}

void PaintBadge(const SpritePen& pen) {
    const Rect r = pen.Frame();
    const Vec2 c = r.Center();
    const float radius = std::min(r.w, r.h) * 0.5f;
    pen.Circle(c, radius, P::kWhite);
    // The white left uncovered is the ring: 3.6 pixels on a 40 pixel badge.
    pen.Circle(c, radius * 0.82f, P::kRed);
    pen.RoundedRect({c.x - radius * 0.45f, c.y - radius * 0.62f, radius * 0.9f, radius * 0.38f}, radius * 0.19f,
                    P::kShine);
}

void PaintBar(const SpritePen& pen) {
    const Rect r = pen.Frame();
    const float radius = r.h * 0.5f;
    pen.RoundedRect(r, radius, P::kInk);
    // A bar 20 pixels high gets an edge of 2.8. Both shapes take half their own height as radius,
    // which keeps the ends round.
    const Rect inner = r.Inset(std::clamp(r.h * 0.14f, 2.0f, 4.0f));
    pen.RoundedRect(inner, inner.h * 0.5f, Color::Rgb8(52, 58, 88));
}

void PaintSunburst(const SpritePen& pen) {
    const Rect r = pen.Frame();
    const Vec2 c = r.Center();
    const float radius = std::min(r.w, r.h) * 0.5f;
    constexpr int kRays = 16;
    for (int i = 0; i < kRays; ++i) {
        const float start = 360.0f * float(i) / kRays;
        // Each of the 16 steps is 22.5 degrees and its ray fills the first 11.25, leaving an equal
        // gap.
        pen.Pie(c, radius, start, 360.0f / kRays * 0.5f, Color(1.0f, 0.92f, 0.55f, 0.42f));
    }
    // Translucent discs over the rays, so the glow builds up towards the centre.
    pen.Circle(c, radius * 0.42f, Color(1.0f, 0.95f, 0.7f, 0.35f));
    pen.Circle(c, radius * 0.26f, Color(1.0f, 0.98f, 0.85f, 0.45f));
}

} // namespace

void PanelSprites::PaintButton(const SpritePen& pen, Color base) {
    const Rect r = pen.Frame();
    const float radius = std::min(r.h * 0.32f, 28.0f);
    const float edge = std::clamp(r.h * 0.05f, 2.0f, 5.0f);
    // How much of the darker side shows under the face. At height 100 the edge is 5 and the depth
    // 9, so the inner plate is 90 high and the face 81.
    const float depth = std::clamp(r.h * 0.1f, 3.0f, 9.0f);
    pen.RoundedRect(r, radius, P::Rim(base));
    const Rect inner = r.Inset(edge);
    pen.RoundedRect(inner, radius - edge, P::Shade(base));
    const Rect face{inner.x, inner.y, inner.w, inner.h - depth};
    pen.RoundedRect(face, radius - edge, base);
    const Rect shine{face.x + radius * 0.55f, face.y + face.h * 0.09f, face.w - radius * 1.1f, face.h * 0.34f};
    pen.RoundedRect(shine, shine.h * 0.5f, P::kShine);
}

void PanelSprites::PaintCircleButton(const SpritePen& pen, Color base) {
    const Rect r = pen.Frame();
    const Vec2 c = r.Center();
    const float radius = std::min(r.w, r.h) * 0.5f;
    const float edge = std::max(2.0f, radius * 0.08f);
    const float depth = std::max(2.0f, radius * 0.12f);
    pen.Circle(c, radius, P::Rim(base));
    pen.Circle(c, radius - edge, P::Shade(base));
    // Raised by half the depth and shrunk by as much, so its top still touches the top of the
    // shaded disc and the whole depth shows below. With radius 50 the edge is 4, the depth 6 and
    // the face radius 43, centred 3 higher.
    pen.Circle({c.x, c.y - depth * 0.5f}, radius - edge - depth * 0.5f, base);
    const float w = radius * 0.9f, h = radius * 0.34f;
    pen.RoundedRect({c.x - w * 0.5f, c.y - radius * 0.72f, w, h}, h * 0.5f, P::kShine);
}

std::vector<Sprite> PanelSprites::Make() {
    std::vector<Sprite> out;
    out.emplace_back("panel", [](const SpritePen& pen) {
        PaintPanel(pen, P::kPanel, P::kInk, Color(0.55f, 0.48f, 0.36f, 0.35f), Color(1, 1, 1, 0.55f));
    }, 0.0f);
    out.emplace_back("panel_dark", [](const SpritePen& pen) {
        PaintPanel(pen, P::kPanelDark, Color(0.02f, 0.03f, 0.08f, 0.95f), Color(1, 1, 1, 0.10f),
                   Color(1, 1, 1, 0.07f));
    }, 0.0f);
    const std::pair<const char*, Color> colours[] = {{"green", P::kGreen},   {"blue", P::kBlue},
                                                     {"orange", P::kOrange}, {"red", P::kRed},
                                                     {"grey", P::kGrey},     {"yellow", P::kYellow},
                                                     {"purple", P::kPurple}};
    for (const auto& [name, base] : colours) {
        // A separate copy, because a lambda cannot capture a structured binding before C++20. The
        // painters hold the colour by value, as the table is gone once Make returns.
        const Color c = base;
        out.emplace_back(std::string("button_") + name, [c](const SpritePen& pen) { PaintButton(pen, c); }, 0.0f);
        out.emplace_back(std::string("circle_") + name, [c](const SpritePen& pen) { PaintCircleButton(pen, c); });
        out.emplace_back(std::string("ribbon_") + name, [c](const SpritePen& pen) { PaintRibbon(pen, c); }, 0.0f);
    }
    out.emplace_back("ribbon", [](const SpritePen& pen) { PaintRibbon(pen, P::kRed); }, 0.0f);
    out.emplace_back("slot", PaintSlot, 0.0f);
    out.emplace_back("badge", PaintBadge);
    out.emplace_back("bar", PaintBar, 0.0f);
    out.emplace_back("sunburst", PaintSunburst);
    return out;
}

} // namespace engine
