#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include <SDL.h>

#include "engine/render/DrawList.h"

namespace engine {

// Fills coloured triangles straight into a 32-bit RGBA surface, blended the way
// SDL_BLENDMODE_BLEND does (opaque ones simply overwrite). Pixel centres are sampled
// by one fill rule, so triangles sharing an edge never cover a pixel twice and a
// translucent fan shows no seams. A run of one-colour triangles forming a convex fan
// (how DrawList emits strokes, discs and panels) is filled as one polygon, one span
// per row. The offscreen canvas uses this instead of SDL's software geometry path,
// which scans each triangle's bounding box behind a queued command (see bench_render).
class TriangleRasterizer {
public:
    // Draws the triangles of indices (into vertices/colors) clipped to clip, which
    // must lie inside the surface. The surface must be a 32-bit format, unlocked.
    // convexFans: the caller vouches that every one-colour fan among them is convex
    // (DrawList::Command::convexFans), which spares checking each.
    static void Fill(SDL_Surface& target, const SDL_Rect& clip, std::span<const DrawList::Vertex> vertices,
                     std::span<const SDL_Color> colors, std::span<const std::uint32_t> indices,
                     bool convexFans = false);
    // The same, writing only the pixels inside scissor. Every pixel written comes out
    // as the whole fill under clip would leave it, so part of a frame can be drawn again.
    static void Fill(SDL_Surface& target, const SDL_Rect& clip, const SDL_Rect& scissor,
                     std::span<const DrawList::Vertex> vertices, std::span<const SDL_Color> colors,
                     std::span<const std::uint32_t> indices, bool convexFans = false);
    // The rectangles of pixels, at least minWidth wide, that Fill over an unclipped
    // width x height canvas is sure to paint in opaque colours whatever lay there
    // before: the opaque axis-aligned quads among the triangles (two triangles
    // (a, b, c), (a, c, d), as DrawList writes a box or a gradient box). Appended to
    // out as SDL_Rects.
    static void OpaqueRects(std::span<const DrawList::Vertex> vertices, std::span<const SDL_Color> colors,
                            std::span<const std::uint32_t> indices, int width, int height, int minWidth,
                            std::vector<SDL_Rect>& out);
    // Fills the whole surface with one colour, keeping it in the caches.
    static void Clear(SDL_Surface& target, SDL_Color color);
    // The same inside one rectangle of it.
    static void Clear(SDL_Surface& target, SDL_Color color, const SDL_Rect& rect);
};

} // namespace engine
