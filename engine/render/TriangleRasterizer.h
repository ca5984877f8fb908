#pragma once
#include <cstdint>
#include <span>

#include <SDL.h>

#include "engine/render/DrawList.h"

namespace engine {

// Fills coloured triangles straight into a 32-bit RGBA surface, blended the way
// SDL_BLENDMODE_BLEND does (opaque ones simply overwrite). It samples pixel centres
// with a top-left rule, so triangles sharing an edge never cover a pixel twice and a
// translucent fan shows no seams. The offscreen canvas uses it instead of SDL's
// software geometry path, which costs a bounding-box scan and a queued command per
// triangle (see bench_render).
class TriangleRasterizer {
public:
    // Draws the triangles of indices (into vertices/colors) clipped to clip, which
    // must lie inside the surface. The surface must be a 32-bit format, unlocked.
    static void Fill(SDL_Surface& target, const SDL_Rect& clip, std::span<const DrawList::Vertex> vertices,
                     std::span<const SDL_Color> colors, std::span<const std::uint32_t> indices);
};

} // namespace engine
