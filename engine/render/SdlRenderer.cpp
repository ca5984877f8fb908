#include "engine/render/SdlRenderer.h"

#include <cstring>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <filesystem>
#include <string_view>

#include <SDL_image.h>

#include "engine/core/FloatBits.h"
#include "engine/core/Log.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/TriangleRasterizer.h"

namespace engine {

namespace {

constexpr int kCanvasW = int(Renderer::kReferenceWidth);
constexpr int kCanvasH = int(Renderer::kReferenceHeight);

// Rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128. Values outside 0 to 1 are clamped
// first, since they would not fit the byte.
Uint8 Channel(float f) { return Uint8(std::clamp(f, 0.0f, 1.0f) * 255.0f + 0.5f); }

SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

// Copies the rows [y0, y1) of the columns [x0, x1) of one 32-bit canvas into another.
void CopyPixels(unsigned char* to, std::size_t toPitch, const unsigned char* from, std::size_t fromPitch, int x0,
                int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y)
        std::memcpy(to + std::size_t(y) * toPitch + std::size_t(x0) * 4,
                    from + std::size_t(y) * fromPitch + std::size_t(x0) * 4, std::size_t(x1 - x0) * 4);
}

// The comma keeps neighbouring numbers apart in a cache key: 1 and 23 must not read like 12 and 3.
void AppendNumber(std::string& s, unsigned value) {
    s += std::to_string(value);
    s += ',';
}

// Whether a GPU renderer is worth asking for. An explicit SDL_RENDER_DRIVER decides;
// otherwise, on Linux, every hardware GL driver goes through a DRM device, so without
// /dev/dri a GL renderer could only be a software one (and loading it costs tens of
// megabytes and a slow start).
bool GpuMayExist() {
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    // An empty hint counts as not set.
    if (driver && *driver) return SDL_strcasecmp(driver, "software") != 0;
#ifdef __linux__
    std::error_code ec;
    // With an error code passed in, a failed lookup gives false instead of throwing.
    return std::filesystem::exists("/dev/dri", ec);
#else
    return true;
#endif
}

// Whether an "accelerated" SDL renderer is really a GL driver rasterising on the CPU
// (what a virtual display gets): SDL's geometry path is then several times slower
// than our rasteriser and keeps the driver's threads busy. An explicit render driver
// is taken at its word.
bool RasterisesOnCpu(SDL_Renderer* renderer) {
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (driver && *driver) return false;
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
    if ((info.flags & SDL_RENDERER_SOFTWARE) != 0) return true;
    // Only a GL driver can be asked for its renderer string below; any other backend counts as a
    // GPU.
    if (std::string_view(info.name).substr(0, 6) != "opengl") return false;
    using GetString = const unsigned char* (*)(unsigned);
    // Looked up through SDL, so the program itself need not link against a GL library. If the
    // function or its answer is missing, the renderer is kept as accelerated.
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned kGlRenderer = 0x1F01;
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    if (!name) return false;
    const std::string_view gl(reinterpret_cast<const char*>(name));
    constexpr std::array<std::string_view, 5> kCpuRasterisers{"llvmpipe", "softpipe", "swrast", "Software Rasterizer",
                                                              "SwiftShader"};
    // Searched anywhere in the string, because drivers add versions and other details around the
    // name.
    return std::any_of(kCpuRasterisers.begin(), kCpuRasterisers.end(),
                       [&](std::string_view cpu) { return gl.find(cpu) != std::string_view::npos; });
}

} // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::CreateWindowed(const std::string& title, int width, int height) {
    auto r = std::make_unique<SdlRenderer>(Key{});
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("Cannot start SDL video: ") + SDL_GetError());
        return nullptr;
    }
    r->ownsVideo_ = true;
#ifdef __EMSCRIPTEN__
    // In a browser the page scales the canvas to the window: the canvas itself keeps
    // the game's size, and SDL's pointer positions stay in its pixels.
    constexpr Uint32 kResizable = 0;
#else
    constexpr Uint32 kResizable = SDL_WINDOW_RESIZABLE;
#endif
    r->window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                      kResizable | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!r->window_) {
        Log::Error(std::string("Cannot create the window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Window* window = r->window_.get();
    if (GpuMayExist())
        r->windowRenderer_.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (r->windowRenderer_ && RasterisesOnCpu(r->windowRenderer_.get())) {
        Log::Info("The GL driver draws on the CPU: drawing the canvas in software instead");
        r->windowRenderer_.reset();
    }
    const bool accelerated = r->windowRenderer_ != nullptr;
    if (!accelerated) {
        // The window's own framebuffer, not one more GL texture in between.
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
        r->windowRenderer_.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_PRESENTVSYNC));
    }
    if (!r->windowRenderer_) {
        Log::Error(std::string("Cannot create a renderer: ") + SDL_GetError());
        return nullptr;
    }
    if (SDL_RenderSetLogicalSize(r->windowRenderer_.get(), kCanvasW, kCanvasH) != 0) {
        Log::Error(std::string("Cannot scale the canvas to the window: ") + SDL_GetError());
        return nullptr;
    }
    if (!accelerated) {
        // Drawn like an offscreen frame, in the window's own pixel format, so its
        // changed spans go straight into the window's framebuffer (a streamed
        // texture shows it scaled when the window is not the canvas's size).
        const SDL_Surface* out = SDL_GetWindowSurface(window);
        const bool plain = out && out->format->BytesPerPixel == 4 && !SDL_ISPIXELFORMAT_INDEXED(out->format->format);
        if (!r->CreateCanvas(plain ? out->format->format : Uint32(SDL_PIXELFORMAT_RGBA32))) return nullptr;
        r->presentTexture_.reset(SDL_CreateTexture(r->windowRenderer_.get(), r->surface_->format->format,
                                                   SDL_TEXTUREACCESS_STREAMING, kCanvasW, kCanvasH));
        if (!r->presentTexture_) {
            Log::Error(std::string("Cannot create the window texture: ") + SDL_GetError());
            return nullptr;
        }
    }
    if (!r->Init()) return nullptr;
    return r;
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateOffscreen() {
    auto r = std::make_unique<SdlRenderer>(Key{});
    if (!r->CreateCanvas(SDL_PIXELFORMAT_RGBA32) || !r->Init()) return nullptr;
    return r;
}

bool SdlRenderer::CreateCanvas(Uint32 format) {
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, kCanvasW, kCanvasH, 32, format));
    if (!surface_) {
        Log::Error(std::string("Cannot create the offscreen canvas: ") + SDL_GetError());
        return false;
    }
    canvasRenderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    if (!canvasRenderer_) {
        Log::Error(std::string("Cannot create the offscreen renderer: ") + SDL_GetError());
        return false;
    }
    return true;
}

// Chooses the drawing path from the canvas in use. It must run after CreateCanvas, because the
// existence of the surface is what turns direct triangles on.
bool SdlRenderer::Init() {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(Canvas(), &info) != 0) {
        Log::Error(std::string("Cannot query the renderer: ") + SDL_GetError());
        return false;
    }
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // For SDL's software geometry path (direct triangles off): blending a triangle
    // there costs a scratch surface and a blit, so opaque runs go unblended.
    splitOpaque_ = software_;
    // Zero means no limit to a batch, see AddTriangles.
    batchTriangles_ = software_ ? kSoftwareBatchTriangles : 0;
    directTriangles_ = surface_ != nullptr;
    SetBlend(SDL_BLENDMODE_BLEND);
    return true;
}

// Goes from dependants to owners: textures before the renderer that made them, renderers before
// the surface or window they draw to, and the video subsystem last. Destroying a renderer frees
// its textures too, so a texture released after it would be freed twice.
SdlRenderer::~SdlRenderer() {
    texts_.Clear();
    screenshotTarget_.reset();
    presentTexture_.reset();
    canvasRenderer_.reset();
    surface_.reset();
    windowRenderer_.reset();
    window_.reset();
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlRenderer::Render(const DrawList& list, Color clear) {
    // RenderSize compares a label's size with the frame before, so the tables roll over before
    // anything is drawn. Swapping reuses the older table's storage.
    std::swap(sizesLast_, sizesNow_);
    sizesNow_.clear();
    const bool drawsIntoWindow = Windowed() && !canvasRenderer_;
    DrawFrame(list, clear, drawsIntoWindow);
    if (drawsIntoWindow) {
        // The window's back buffer cannot be relied on after presenting, so the list is copied for
        // ReadFrame to draw again. The memory canvas keeps its pixels and needs no copy.
        lastFrame_ = list;
        lastClear_ = clear;
    }
    Present();
}

void SdlRenderer::Present() {
    if (canvasRenderer_) SDL_RenderFlush(canvasRenderer_.get());
    if (!Windowed()) {
        shownDamage_.clear();
        return;
    }
    SDL_Renderer* w = windowRenderer_.get();
    if (presentTexture_ && PresentSpans()) return;
    if (presentTexture_) ShowCanvas(*w);
    SDL_RenderPresent(w);
}

bool SdlRenderer::PresentSpans() {
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(windowRenderer_.get(), &outW, &outH);
    SDL_Surface* out = SDL_GetWindowSurface(window_.get());
    if (!out || outW != kCanvasW || outH != kCanvasH || out->w != kCanvasW || out->h != kCanvasH ||
        out->format->format != surface_->format->format || SDL_MUSTLOCK(out))
        return false;
    const bool all = showAll_ || changed_.empty() || shownW_ != outW || shownH_ != outH;
    if (all) MarkAll(changed_);
    // Bands of the same columns one under another go as one rectangle.
    presentRects_.clear();
    for (std::size_t band = 0; band < changed_.size(); ++band) {
        const Span s = changed_[band];
        if (s.x0 >= s.x1) continue;
        const int y = int(band) * kBandRows;
        const int h = std::min(kBandRows, kCanvasH - y);
        SDL_Rect* last = presentRects_.empty() ? nullptr : &presentRects_.back();
        if (last && last->x == s.x0 && last->w == s.x1 - s.x0 && last->y + last->h == y)
            last->h += h;
        else
            presentRects_.push_back({s.x0, y, s.x1 - s.x0, h});
    }
    if (!all) AddShown(presentRects_);
    const auto* from = static_cast<const unsigned char*>(surface_->pixels);
    auto* to = static_cast<unsigned char*>(out->pixels);
    for (const SDL_Rect& r : presentRects_)
        CopyPixels(to, std::size_t(out->pitch), from, std::size_t(surface_->pitch), r.x, r.y, r.x + r.w, r.y + r.h);
    // A frame that changed nothing is not presented at all.
    if (presentRects_.empty())
        ++skippedPresents_;
    else
        SDL_UpdateWindowSurfaceRects(window_.get(), presentRects_.data(), int(presentRects_.size()));
    shownW_ = outW;
    shownH_ = outH;
    showAll_ = false;
    shownDamage_.clear();
    changed_.assign(kBands, Span{});
    return true;
}

void SdlRenderer::AddShown(std::vector<SDL_Rect>& rects) const {
    // Drawn again inside what the spans already show, it needs no rectangle of its own.
    for (const SDL_Rect& r : shownDamage_) {
        const bool covered = std::any_of(rects.begin(), rects.end(), [&](const SDL_Rect& o) {
            return o.x <= r.x && o.y <= r.y && r.x + r.w <= o.x + o.w && r.y + r.h <= o.y + o.h;
        });
        if (!covered) rects.push_back(r);
    }
}

void SdlRenderer::ShowCanvas(SDL_Renderer& w) {
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(&w, &outW, &outH);
    // A software window keeps its pixels between frames: at the canvas's own size
    // (no letterbox, no scaling) only what changed needs to go.
    const bool oneToOne = outW == kCanvasW && outH == kCanvasH;
    if (!oneToOne || showAll_ || outW != shownW_ || outH != shownH_ || changed_.empty()) {
        SDL_UpdateTexture(presentTexture_.get(), nullptr, surface_->pixels, surface_->pitch);
        SDL_SetRenderDrawColor(&w, 0, 0, 0, 255);
        SDL_RenderClear(&w);
        SDL_RenderCopy(&w, presentTexture_.get(), nullptr, nullptr);
    } else {
        const auto* pixels = static_cast<const unsigned char*>(surface_->pixels);
        for (std::size_t band = 0; band < changed_.size(); ++band) {
            const Span s = changed_[band];
            if (s.x0 >= s.x1) continue;
            const int y = int(band) * kBandRows;
            const SDL_Rect rect{s.x0, y, s.x1 - s.x0, std::min(kBandRows, kCanvasH - y)};
            SDL_UpdateTexture(presentTexture_.get(), &rect,
                              pixels + std::size_t(y) * std::size_t(surface_->pitch) + std::size_t(s.x0) * 4,
                              surface_->pitch);
            SDL_RenderCopy(&w, presentTexture_.get(), &rect, &rect);
        }
        for (const SDL_Rect& rect : shownDamage_) {
            SDL_UpdateTexture(presentTexture_.get(), &rect,
                              pixels + std::size_t(rect.y) * std::size_t(surface_->pitch) + std::size_t(rect.x) * 4,
                              surface_->pitch);
            SDL_RenderCopy(&w, presentTexture_.get(), &rect, &rect);
        }
    }
    shownDamage_.clear();
    shownW_ = outW;
    shownH_ = outH;
    showAll_ = !oneToOne;
    changed_.assign(kBands, Span{});
}

void SdlRenderer::DrawFrame(const DrawList& list, Color clear, bool letterbox) {
    SDL_Renderer* r = Canvas();
    geometryCalls_ = 0;
    SetClip({});
    const SDL_Color bg = ToSdl(clear);
    if (letterbox) {
        // Clearing covers the whole window; the canvas is then filled, the bars stay black.
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        SetBlend(SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, bg.r, bg.g, bg.b, bg.a);
        SDL_RenderFillRect(r, nullptr);
    } else if (directTriangles_) {
        // SDL clears with streaming stores that push the canvas out of the caches;
        // the triangles that follow would then miss on every row.
        SDL_RenderFlush(r);
    } else {
        SDL_SetRenderDrawColor(r, bg.r, bg.g, bg.b, bg.a);
        SDL_RenderClear(r);
    }

    ConvertColors(list);
    list.SortedCommands(order_);
    batch_.clear();
    const bool canvas = directTriangles_ && !letterbox;
    const std::size_t held = canvas ? HeldLevels(list) : 0;
    std::size_t first = held > 0 ? FirstAtLayer(list, 0, list.BackgroundLevels()[held - 1].belowLayer) : 0;
    ++frames_;
    signing_ = canvas && drawDamage_ && (hopeless_ < kHopeless || frames_ % kProbe < 2);
    SignCommands(list, held, first, bg, signing_);
    drawnPixels_ = (long long)kCanvasW * kCanvasH;
    if (signing_ && DrawDamage(list, held, first, bg)) {
        std::swap(lastSignatures_, signatures_);
        return;
    }
    if (canvas) {
        first = DrawBackground(list, bg);
    } else {
        // Drawn some other way: nothing is known of what changed, and a level whose
        // pixels are not all saved is lost with the canvas.
        for (KeptLevel& k : kept_) {
            k.valid = k.valid && k.saved.size() == k.stale.size() &&
                      std::all_of(k.saved.begin(), k.saved.end(), [](const Tiles& t) { return t.Covers(Tiles::All()); });
            k.stale.assign(k.stale.size(), Tiles::All());
        }
        showAll_ = true;
        tracking_ = false;
        first = 0;
    }
    DrawCommands(list, first, order_.size());
    FlushTriangles(list);
    SetClip({});
    lastSigned_ = signing_;
    std::swap(lastSignatures_, signatures_);
}

void SdlRenderer::SignCommands(const DrawList& list, std::size_t held, std::size_t first, SDL_Color clear,
                               bool sign) {
    const auto& commands = list.Commands();
    const auto levels = list.BackgroundLevels();
    commandSignatures_.resize(order_.size());
    layouts_.resize(order_.size());
    levelEnds_.clear();
    // Each level starts unclipped, as the foreground does.
    std::size_t level = held;
    clip_ = {0, 0, kCanvasW, kCanvasH};
    for (std::size_t k = first; k < order_.size(); ++k) {
        const DrawList::Command& c = commands[order_[k]];
        while (level < levels.size() && c.layer >= levels[level].belowLayer) {
            levelEnds_.push_back(k);
            ++level;
            clip_ = {0, 0, kCanvasW, kCanvasH};
        }
        FrameDamage::Signature& signature = commandSignatures_[k];
        std::uint64_t h = FrameDamage::Mix(FrameDamage::kSeed, std::uint64_t(c.kind));
        h = FrameDamage::Mix(h, level);
        switch (c.kind) {
        case DrawList::Kind::Clip:
            clip_ = ClipRect(c.box);
            signature.box = {};
            break;
        case DrawList::Kind::Triangles:
            signature.box = PixelBox(c.x0, c.y0, c.x1, c.y1);
            if (sign) h = FrameDamage::Mix(h, TriangleHash(list, c));
            break;
        case DrawList::Kind::Text:
            layouts_[k] = LayoutText(c);
            signature.box = layouts_[k].box;
            if (sign) h = FrameDamage::Mix(h, TextHash(c, layouts_[k]));
            break;
        }
        // The clip in force decides what a command leaves, and Clip commands only that.
        h = FrameDamage::Mix(h, (std::uint64_t(std::uint32_t(clip_.x)) << 32) | std::uint32_t(clip_.y));
        signature.hash = FrameDamage::Mix(h, (std::uint64_t(std::uint32_t(clip_.w)) << 32) | std::uint32_t(clip_.h));
    }
    while (level < levels.size()) {
        levelEnds_.push_back(order_.size());
        ++level;
    }
    clip_ = {0, 0, kCanvasW, kCanvasH};
    if (!sign) return;
    signatures_.clear();
    // The clear colour first, under everything.
    const std::uint64_t packed =
        (std::uint64_t(clear.r) << 24) | (std::uint64_t(clear.g) << 16) | (std::uint64_t(clear.b) << 8) | clear.a;
    signatures_.push_back({FrameDamage::Mix(FrameDamage::kSeed, packed), {0, 0, kCanvasW, kCanvasH}});
    for (std::size_t i = 0; i < held; ++i) {
        const KeptLevel& k = kept_[i];
        if (k.signedCommands) {
            signatures_.insert(signatures_.end(), k.signatures.begin(), k.signatures.end());
        } else {
            const std::uint64_t h = FrameDamage::Mix(FrameDamage::Mix(FrameDamage::kSeed, k.level.key), k.generation);
            signatures_.push_back({FrameDamage::Mix(h, i), {0, 0, kCanvasW, kCanvasH}});
        }
    }
    signatures_.insert(signatures_.end(), commandSignatures_.begin() + std::ptrdiff_t(first), commandSignatures_.end());
}

std::uint64_t SdlRenderer::TriangleHash(const DrawList& list, const DrawList::Command& command) const {
    // The pixels follow from the positions, the colours as drawn (8 bits a channel), the
    // indices relative to the command's first vertex and how fans are filled.
    const auto& vertices = list.Vertices();
    const std::uint32_t* idx = list.Indices().data() + command.firstIndex;
    const std::uint32_t count = command.indexCount;
    const std::uint32_t firstVertex = command.firstVertex;
    const std::uint32_t vertexEnd = std::min<std::uint32_t>(command.vertexEnd, std::uint32_t(vertices.size()));
    const auto position = [&](std::uint32_t v) { return BitsOf<std::uint64_t>(vertices[v].pos); };
    const auto color = [&](std::uint32_t v) { return std::uint64_t(BitsOf<std::uint32_t>(colors_[v])); };
    // Four lanes, so the multiplications do not wait on each other.
    // Whether its fans are taken as convex decides how they are filled.
    std::uint64_t h[4] = {FrameDamage::Mix(FrameDamage::kSeed, count),
                          FrameDamage::kSeed + (command.convexFans ? 2 : 1),
                          FrameDamage::Mix(FrameDamage::kSeed, vertexEnd - firstVertex), FrameDamage::kSeed + 3};
    const auto pair = [&](std::uint32_t i) {
        return (std::uint64_t(idx[i] - firstVertex) << 32) | std::uint32_t(idx[i + 1] - firstVertex);
    };
    std::uint32_t i = 0;
    for (; i + 8 <= count; i += 8)
        for (int lane = 0; lane < 4; ++lane) h[lane] = FrameDamage::Mix(h[lane], pair(i + 2 * std::uint32_t(lane)));
    for (; i < count; ++i) h[0] = FrameDamage::Mix(h[0], idx[i] - firstVertex);
    // An index outside the command's own vertices (never made by DrawList's shapes)
    // brings its vertex in too.
    for (std::uint32_t j = 0; j < count; ++j)
        if (idx[j] < firstVertex || idx[j] >= vertexEnd)
            h[1] = FrameDamage::Mix(FrameDamage::Mix(h[1], position(idx[j])), color(idx[j]));
    std::uint32_t v = firstVertex;
    for (; v + 2 <= vertexEnd; v += 2) {
        h[2] = FrameDamage::Mix(h[2], position(v));
        h[3] = FrameDamage::Mix(h[3], position(v + 1));
        h[1] = FrameDamage::Mix(h[1], (color(v) << 32) | color(v + 1));
    }
    if (v < vertexEnd) h[0] = FrameDamage::Mix(FrameDamage::Mix(h[0], position(v)), color(v));
    return FrameDamage::Mix(FrameDamage::Mix(FrameDamage::Mix(h[0], h[1]), h[2]), h[3]);
}

std::uint64_t SdlRenderer::TextHash(const DrawList::Command& command, const TextLayout& layout) const {
    const auto bits = [](float f) { return std::uint64_t(FloatBits(f)); };
    const auto color = [&](std::uint64_t h, const Color& c) {
        return FrameDamage::Mix(FrameDamage::Mix(h, (bits(c.r) << 32) | bits(c.g)), (bits(c.b) << 32) | bits(c.a));
    };
    const TextStyle& style = command.style;
    std::uint64_t h = FrameDamage::Mix(FrameDamage::kSeed, command.text.size());
    for (std::size_t i = 0; i < command.text.size(); i += 8) {
        std::uint64_t w = 0;
        std::memcpy(&w, command.text.data() + i, std::min<std::size_t>(8, command.text.size() - i));
        h = FrameDamage::Mix(h, w);
    }
    h = FrameDamage::Mix(h, (std::uint64_t(layout.drawn) << 0) | (std::uint64_t(layout.ring) << 1) |
                                (std::uint64_t(layout.body) << 2) | (std::uint64_t(style.bold) << 3) |
                                (std::uint64_t(style.align) << 4));
    h = FrameDamage::Mix(h, (std::uint64_t(std::uint32_t(layout.renderSize)) << 32) | std::uint32_t(layout.outline));
    h = FrameDamage::Mix(h, (bits(layout.topLeft.x) << 32) | bits(layout.topLeft.y));
    h = FrameDamage::Mix(h, (bits(layout.ringTopLeft.x) << 32) | bits(layout.drawScale));
    h = FrameDamage::Mix(h, bits(layout.ringTopLeft.y));
    return color(color(h, style.color), style.outline);
}

FrameDamage::Box SdlRenderer::PixelBox(float x0, float y0, float x1, float y1) const {
    if (!(x0 < x1) || !(y0 < y1)) return {}; // empty, or not a number
    // A pixel of margin: coverage is decided at pixel centres, so whole pixels around
    // the exact bounds hold everything drawn.
    const auto edge = [](float v, int size) { return int(std::clamp(v, -2.0f, float(size) + 2.0f)); };
    const FrameDamage::Box box{std::max({clip_.x, 0, edge(std::floor(x0), kCanvasW) - 1}),
                               std::max({clip_.y, 0, edge(std::floor(y0), kCanvasH) - 1}),
                               std::min({clip_.x + clip_.w, kCanvasW, edge(std::ceil(x1), kCanvasW) + 1}),
                               std::min({clip_.y + clip_.h, kCanvasH, edge(std::ceil(y1), kCanvasH) + 1})};
    return box.Empty() ? FrameDamage::Box{} : box;
}

bool SdlRenderer::DrawDamage(const DrawList& list, std::size_t held, std::size_t first, SDL_Color clear) {
    if (!lastSigned_) return false;
    // The levels kept are those a whole frame would keep, so that both hold the same
    // levels next time (and lay out the same labels): a level it would keep anew is
    // drawn again here only where it changed, into its pixels of the last frame; when
    // those are not kept, the frame is drawn whole.
    const auto levels = list.BackgroundLevels();
    if (kept_.size() < levels.size()) kept_.resize(levels.size());
    const std::size_t bytes = CanvasBytes();
    const std::size_t same = SameLevels(list);
    for (std::size_t i = held; i < levels.size(); ++i)
        if (KeepsAnew(i, same, levels.size()) && !(kept_[i].valid && kept_[i].pixels.size() == bytes)) return false;
    long long area = 0;
    const auto worthDrawing = [&] {
        if (!damage_.Find(lastSignatures_, signatures_, kMostEdits, damageRects_)) return false;
        // Text drawn scaled comes out differently when its clip cuts it: a rectangle
        // takes in every such label it touches.
        wholes_.clear();
        for (std::size_t k = first; k < order_.size(); ++k)
            if (list.Commands()[order_[k]].kind == DrawList::Kind::Text && layouts_[k].filtered)
                wholes_.push_back(layouts_[k].box);
        FrameDamage::Enclose(damageRects_, wholes_);
        for (const FrameDamage::Box& r : damageRects_) area += r.Area();
        return damageRects_.size() <= kMostRects && double(area) <= kMostDamage * double(kCanvasW) * double(kCanvasH) &&
               DamagePays(list, held, first);
    };
    if (!worthDrawing()) {
        ++hopeless_;
        return false;
    }
    hopeless_ = 0;
    const unsigned char* base = held > 0 ? kept_[held - 1].pixels.data() : nullptr;
    auto* pixels = static_cast<unsigned char*>(surface_->pixels);
    const std::size_t pitch = std::size_t(surface_->pitch);
    const auto copyRect = [&](const FrameDamage::Box& r, unsigned char* to, const unsigned char* from) {
        CopyPixels(to, pitch, from, pitch, r.x0, r.y0, r.x1, r.y1);
    };
    for (std::size_t i = held; i < kept_.size(); ++i)
        kept_[i].valid = i < levels.size() && KeepsAnew(i, same, levels.size());
    // The canvas will differ from every kept level inside the rectangles: what they do
    // not hold of them yet is saved before anything is drawn there.
    for (const FrameDamage::Box& r : damageRects_)
        for (KeptLevel& k : kept_)
            if (k.valid) MarkStale(k, r);
    tracking_ = false;
    scissored_ = true;
    for (const FrameDamage::Box& r : damageRects_) {
        scissor_ = r;
        SetClip({});
        SDL_RenderFlush(Canvas());
        if (base) {
            copyRect(r, pixels, base);
        } else {
            TriangleRasterizer::Clear(*surface_, clear, SdlRect(r));
        }
        std::size_t next = first;
        for (std::size_t i = held; i < levels.size(); ++i) {
            const std::size_t end = levelEnds_[i - held];
            DrawCommands(list, next, end);
            FlushTriangles(list);
            SetClip({});
            if (kept_[i].valid) {
                SDL_RenderFlush(Canvas());
                copyRect(r, kept_[i].pixels.data(), pixels);
            }
            next = end;
        }
        DrawCommands(list, next, order_.size());
        FlushTriangles(list);
        SetClip({});
    }
    SDL_RenderFlush(Canvas());
    scissored_ = false;
    SetClip({});
    tracking_ = true;
    FinishDamagedLevels(list, held, first);
    drawnPixels_ = area;
    // The canvas now differs from the window inside the rectangles.
    for (const FrameDamage::Box& r : damageRects_) shownDamage_.push_back(SdlRect(r));
    return true;
}

bool SdlRenderer::DamagePays(const DrawList& list, std::size_t held, std::size_t first) const {
    // A command drawn in a rectangle is set up again there (its fans found over all its
    // indices) and walked from its top down to the rectangle's last row; drawn whole, it
    // is set up and walked once. An index costs about a pixel, a row this many:
    constexpr long long kRowCost = 16;
    // A pixel shown in a window costs about two: copied into the window's texture, then
    // onto the window. Offscreen nothing is shown.
    const long long kShowCost = Windowed() ? 2 : 0;
    const auto& commands = list.Commands();
    long long damaged = 0;
    for (const FrameDamage::Box& r : damageRects_) damaged += r.Area(); // the restore
    // Drawn whole, the frame first clears the canvas or copies back what went stale
    // in the held level, and shows at least that again; drawn in the rectangles, it
    // shows them.
    const long long restored = held > 0 ? StaleArea(kept_[held - 1]) : (long long)kCanvasW * kCanvasH;
    long long whole = restored + kShowCost * std::max(restored, damaged);
    damaged += kShowCost * damaged;
    for (std::size_t k = first; k < order_.size(); ++k) {
        const FrameDamage::Box& box = commandSignatures_[k].box;
        if (box.Empty()) continue;
        const long long setup = commands[order_[k]].indexCount;
        whole += setup + (box.y1 - box.y0) * kRowCost + box.Area();
        for (const FrameDamage::Box& r : damageRects_) {
            if (!box.Overlaps(r)) continue;
            const FrameDamage::Box part{std::max(box.x0, r.x0), std::max(box.y0, r.y0), std::min(box.x1, r.x1),
                                        std::min(box.y1, r.y1)};
            damaged += setup + (part.y1 - box.y0) * kRowCost + part.Area();
        }
    }
    return double(damaged) < kMostWork * double(whole);
}

long long SdlRenderer::StaleArea(const KeptLevel& level) {
    long long area = 0;
    for (std::size_t band = 0; band < level.stale.size(); ++band) {
        const int rows = std::min(kCanvasH, int(band + 1) * kBandRows) - int(band) * kBandRows;
        level.stale[band].ForRuns([&](int x0, int x1) { area += (long long)(x1 - x0) * rows; });
    }
    return area;
}

void SdlRenderer::FinishDamagedLevels(const DrawList& list, std::size_t held, std::size_t first) {
    const auto levels = list.BackgroundLevels();
    for (std::size_t i = 0; i < held; ++i) kept_[i].redrawn = false;
    std::size_t next = first;
    for (std::size_t i = held; i < levels.size(); ++i) {
        const std::size_t end = levelEnds_[i - held];
        kept_[i].level = levels[i];
        kept_[i].drawn = true;
        kept_[i].redrawn = true;
        KeepSignatures(kept_[i], next, end, true);
        next = end;
    }
}

void SdlRenderer::KeepSignatures(KeptLevel& level, std::size_t begin, std::size_t end, bool signedFrame) {
    level.signedCommands = signedFrame;
    ++level.generation;
    if (signedFrame)
        level.signatures.assign(commandSignatures_.begin() + std::ptrdiff_t(begin),
                                commandSignatures_.begin() + std::ptrdiff_t(end));
    else
        level.signatures.clear();
}

bool SdlRenderer::KeepsAnew(std::size_t i, std::size_t same, std::size_t levels) const {
    // A level that changes frame after frame (the camera shaking them all) is not kept
    // while it does, except the top one, which the foreground goes back onto: each
    // would be a full-screen copy a frame for nothing.
    const bool changingOn = i >= same && kept_[i].redrawn;
    return !changingOn || i + 1 == levels;
}

bool SdlRenderer::InScissor(std::size_t k) const {
    return !scissored_ || (!clipEmpty_ && commandSignatures_[k].box.Overlaps(scissor_));
}

void SdlRenderer::MarkBox(std::vector<Span>& spans, const FrameDamage::Box& box) {
    if (box.Empty()) return;
    for (int band = box.y0 / kBandRows; band <= (box.y1 - 1) / kBandRows && band < int(spans.size()); ++band) {
        Span& s = spans[std::size_t(band)];
        s = s.x0 >= s.x1 ? Span{box.x0, box.x1} : Span{std::min(s.x0, box.x0), std::max(s.x1, box.x1)};
    }
}

// Counts by pitch and not by width, since rows may be padded. Needs the surface, so it may be
// called only when direct triangles are on.
std::size_t SdlRenderer::CanvasBytes() const { return std::size_t(surface_->pitch) * std::size_t(surface_->h); }

// Counts the leading levels that match what was drawn last. It stops at the first difference
// because each level lies on top of those before it: keys 1, 2, 3 against kept 1, 5, 3 give 1.
std::size_t SdlRenderer::SameLevels(const DrawList& list) const {
    const auto levels = list.BackgroundLevels();
    std::size_t same = 0;
    while (same < levels.size() && same < kept_.size() && kept_[same].drawn &&
           kept_[same].level.belowLayer == levels[same].belowLayer && kept_[same].level.key == levels[same].key)
        ++same;
    return same;
}

std::size_t SdlRenderer::HeldLevels(const DrawList& list) const {
    // Levels drawn as they were last time stand in for their commands up to the
    // highest of them whose pixels are kept.
    const std::size_t bytes = CanvasBytes();
    // If three levels are the same but the third has no valid pixels, the second is tried and 2 is
    // returned. The size check protects Restore, which copies by offsets into a buffer of exactly
    // this size.
    for (std::size_t held = SameLevels(list); held > 0; --held)
        if (kept_[held - 1].valid && kept_[held - 1].pixels.size() == bytes) return held;
    return 0;
}

// Asks HeldLevels just as DrawBackground will, so commands left out on this answer are the ones
// DrawBackground skips. That holds as long as the list reaches Render with the same levels and no
// other frame is drawn in between.
int SdlRenderer::KeptBackgroundLayer(const DrawList& list) const {
    const std::size_t held = directTriangles_ ? HeldLevels(list) : 0;
    return held == 0 ? std::numeric_limits<int>::min() : list.BackgroundLevels()[held - 1].belowLayer;
}

// Relies on order_ being sorted by layer: returns the first position, from the given one on, whose
// command lies at or above the layer.
std::size_t SdlRenderer::FirstAtLayer(const DrawList& list, std::size_t from, int layer) const {
    const auto& commands = list.Commands();
    while (from < order_.size() && commands[order_[from]].layer < layer) ++from;
    return from;
}

std::size_t SdlRenderer::DrawBackground(const DrawList& list, SDL_Color clear) {
    const auto levels = list.BackgroundLevels();
    const std::size_t same = SameLevels(list);
    const std::size_t held = HeldLevels(list);
    std::size_t next = held > 0 ? FirstAtLayer(list, 0, levels[held - 1].belowLayer) : 0;
    if (kept_.size() < levels.size()) kept_.resize(levels.size());
    PlanCovers(list, held, same, next);
    tracking_ = true;
    if (held > 0) {
        // Unchanged levels: their pixels stand in for their commands, copied back only
        // where the canvas was drawn on since they were kept.
        Restore(kept_[held - 1]);
    } else {
        if (restoreRows_.y0 < restoreRows_.y1)
            TriangleRasterizer::Clear(*surface_, clear,
                                      {0, restoreRows_.y0, kCanvasW, restoreRows_.y1 - restoreRows_.y0});
        for (KeptLevel& k : kept_) k.stale.assign(k.stale.size(), Tiles::All());
        showAll_ = true;
    }
    // Levels above a redrawn one were drawn over its old pixels: they go too (their
    // buffers stay for reuse, a frame's worth each).
    for (std::size_t i = held; i < kept_.size(); ++i) kept_[i].valid = false;
    for (std::size_t i = 0; i < held; ++i) kept_[i].redrawn = false;
    for (std::size_t i = held; i < levels.size(); ++i) {
        const std::size_t end = FirstAtLayer(list, next, levels[i].belowLayer);
        DrawCommands(list, next, end);
        FlushTriangles(list);
        SetClip({});
        kept_[i].level = levels[i];
        kept_[i].drawn = true;
        KeepSignatures(kept_[i], next, end, signing_);
        const bool keep = KeepsAnew(i, same, levels.size());
        const bool changing = kept_[i].redrawn;
        kept_[i].redrawn = true;
        if (keep) {
            // Kept lazily while the level changes frame after frame: the canvas holds it
            // until something is drawn over it, and it is likely drawn anew before much
            // is. A level that stood still last frame will likely stand again: saved
            // whole at once, a single copy rather than one a tile as the figures move.
            const auto* canvas = static_cast<const unsigned char*>(surface_->pixels);
            if (changing) kept_[i].pixels.resize(CanvasBytes());
            else kept_[i].pixels.assign(canvas, canvas + CanvasBytes());
            kept_[i].valid = true;
            kept_[i].stale.assign(kBands, Tiles{});
            kept_[i].saved.assign(kBands, changing ? Tiles{} : Tiles::All());
        }
        next = end;
    }
    coverLimit_ = coverFirst_ = 0;
    return next;
}

void SdlRenderer::PlanCovers(const DrawList& list, std::size_t held, std::size_t same, std::size_t first) {
    const auto levels = list.BackgroundLevels();
    const auto& commands = list.Commands();
    coverFirst_ = coverLimit_ = first;
    for (std::size_t i = held; i < levels.size() && i - held < levelEnds_.size(); ++i) {
        if (KeepsAnew(i, same, levels.size())) {
            coverLimit_ = std::max(first, levelEnds_[i - held]);
            break;
        }
    }
    const Rows all{0, kCanvasH};
    writeRows_.assign(coverLimit_ - first, all);
    covers_.clear();
    restoreRows_ = all;
    // Each level starts unclipped; only what is drawn unclipped can paint a wall-to-wall row.
    unclipped_.assign(coverLimit_ - first, true);
    bool full = true;
    std::size_t level = 0;
    for (std::size_t k = first; k < coverLimit_; ++k) {
        for (; level < levelEnds_.size() && levelEnds_[level] <= k; ++level) full = true;
        const DrawList::Command& c = commands[order_[k]];
        if (c.kind == DrawList::Kind::Clip) {
            const SDL_Rect clip = ClipRect(c.box);
            full = clip.x == 0 && clip.y == 0 && clip.w == kCanvasW && clip.h == kCanvasH;
        }
        unclipped_[k - first] = full;
    }
    Rows rows = all;
    for (std::size_t k = coverLimit_; k-- > first;) {
        writeRows_[k - first] = rows;
        const DrawList::Command& c = commands[order_[k]];
        if (c.kind != DrawList::Kind::Triangles || !unclipped_[k - first] || !(c.x1 - c.x0 >= float(kMinCoverWidth)))
            continue;
        const std::size_t before = covers_.size();
        TriangleRasterizer::OpaqueRects(list.Vertices(), colors_,
                                        {list.Indices().data() + c.firstIndex, c.indexCount}, kCanvasW, kCanvasH,
                                        kMinCoverWidth, covers_);
        if (covers_.size() != before) rows = Uncovered();
    }
    restoreRows_ = rows;
}

SdlRenderer::Rows SdlRenderer::Uncovered() {
    std::sort(covers_.begin(), covers_.end(), [](const SDL_Rect& a, const SDL_Rect& b) { return a.x < b.x; });
    const auto covered = [&](int y) {
        int reach = 0;
        for (const SDL_Rect& r : covers_) {
            if (y < r.y || y >= r.y + r.h) continue;
            if (r.x > reach) return false;
            reach = std::max(reach, r.x + r.w);
            if (reach >= kCanvasW) return true;
        }
        return false;
    };
    // The rows a rectangle starts or ends at are the only ones where what covers a row
    // changes, so a run is checked once between each two of them.
    int top = 0;
    while (top < kCanvasH && covered(top)) {
        int next = kCanvasH;
        for (const SDL_Rect& r : covers_)
            for (const int v : {r.y, r.y + r.h})
                if (v > top && v < next) next = v;
        top = next;
    }
    int bottom = kCanvasH;
    while (bottom > top && covered(bottom - 1)) {
        int next = top;
        for (const SDL_Rect& r : covers_)
            for (const int v : {r.y, r.y + r.h})
                if (v <= bottom - 1 && v > next) next = v;
        bottom = next;
    }
    return {top, std::max(top, bottom)};
}

void SdlRenderer::MarkAll(std::vector<Span>& spans) {
    spans.assign(kBands, Span{0, kCanvasW});
}

void SdlRenderer::MarkDirty(float x0, float y0, float x1, float y1) {
    const FrameDamage::Box box = PixelBox(x0, y0, x1, y1);
    if (box.Empty()) return;
    for (KeptLevel& k : kept_)
        if (k.valid) MarkStale(k, box);
    if (!changed_.empty()) MarkBox(changed_, box);
}

void SdlRenderer::Restore(KeptLevel& level) {
    // What is copied back may then differ from the other levels and the window; the
    // other levels save what they need of the canvas first.
    for (KeptLevel& other : kept_)
        if (&other != &level && other.valid) MergeStale(other, level.stale);
    const auto* from = level.pixels.data();
    auto* to = static_cast<unsigned char*>(surface_->pixels);
    const std::size_t pitch = std::size_t(surface_->pitch);
    for (std::size_t band = 0; band < level.stale.size(); ++band) {
        Tiles& t = level.stale[band];
        if (t.Empty()) continue;
        const int y0 = int(band) * kBandRows, y1 = std::min(kCanvasH, y0 + kBandRows);
        const Span hull = t.Hull();
        if (!changed_.empty()) MarkBox(changed_, {hull.x0, y0, hull.x1, y1});
        if (y0 >= restoreRows_.y1 || y1 <= restoreRows_.y0) continue; // painted over: stays stale
        t.ForRuns([&](int x0, int x1) { CopyPixels(to, pitch, from, pitch, x0, y0, x1, y1); });
        t = Tiles{};
    }
}

void SdlRenderer::Widen(KeptLevel& level, std::size_t band, const Tiles& add) {
    if (band >= level.stale.size() || band >= level.saved.size() || level.stale[band].Covers(add)) return;
    level.stale[band].Add(add);
    const Tiles fresh = add.Without(level.saved[band]);
    if (fresh.Empty()) return;
    // Outside saved lies nothing stale, so the canvas there is the level.
    const int y0 = int(band) * kBandRows, y1 = std::min(kCanvasH, y0 + kBandRows);
    const auto* canvas = static_cast<const unsigned char*>(surface_->pixels);
    const std::size_t pitch = std::size_t(surface_->pitch);
    fresh.ForRuns([&](int x0, int x1) { CopyPixels(level.pixels.data(), pitch, canvas, pitch, x0, y0, x1, y1); });
    level.saved[band].Add(fresh);
}

void SdlRenderer::MarkStale(KeptLevel& level, const FrameDamage::Box& box) {
    if (box.Empty()) return;
    const Tiles add = Tiles::Of(box.x0, box.x1);
    const int last = std::min((box.y1 - 1) / kBandRows, int(level.stale.size()) - 1);
    // Most draws land where the level is stale already.
    for (int band = box.y0 / kBandRows; band <= last; ++band)
        if (!level.stale[std::size_t(band)].Covers(add)) Widen(level, std::size_t(band), add);
}

void SdlRenderer::MergeStale(KeptLevel& level, const std::vector<Tiles>& from) {
    for (std::size_t band = 0; band < from.size(); ++band)
        if (!from[band].Empty()) Widen(level, band, from[band]);
}

SdlRenderer::Tiles SdlRenderer::Tiles::Of(int x0, int x1) {
    Tiles t;
    // Tiles [first, end), set a word at a time.
    const int first = std::max(0, x0) / kTileColumns;
    const int end = (std::min(x1, int(kReferenceWidth)) + kTileColumns - 1) / kTileColumns;
    for (int word = 0; word < int(t.bits.size()); ++word) {
        const int lo = std::max(first - word * 64, 0), hi = std::min(end - word * 64, 64);
        if (lo >= hi) continue;
        const std::uint64_t upTo = hi == 64 ? ~0ull : (1ull << hi) - 1;
        t.bits[std::size_t(word)] = upTo & ~((1ull << lo) - 1);
    }
    return t;
}

bool SdlRenderer::Tiles::Empty() const {
    return std::all_of(bits.begin(), bits.end(), [](std::uint64_t w) { return w == 0; });
}

bool SdlRenderer::Tiles::Covers(const Tiles& o) const { return o.Without(*this).Empty(); }

SdlRenderer::Tiles SdlRenderer::Tiles::Without(const Tiles& o) const {
    Tiles t;
    for (std::size_t i = 0; i < bits.size(); ++i) t.bits[i] = bits[i] & ~o.bits[i];
    return t;
}

void SdlRenderer::Tiles::Add(const Tiles& o) {
    for (std::size_t i = 0; i < bits.size(); ++i) bits[i] |= o.bits[i];
}

SdlRenderer::Span SdlRenderer::Tiles::Hull() const {
    Span hull{0, 0};
    ForRuns([&](int x0, int x1) { hull = hull.x0 >= hull.x1 ? Span{x0, x1} : Span{hull.x0, x1}; });
    return hull;
}

template <class F>
void SdlRenderer::Tiles::ForRuns(const F& f) const {
    // A run may go on from one word into the next.
    int start = -1;
    for (int word = 0; word < int(bits.size()); ++word) {
        std::uint64_t w = bits[std::size_t(word)];
        int at = 0;
        while (at < 64) {
            if (start < 0) {
                if (w == 0) break;
                at = std::countr_zero(w);
                start = word * 64 + at;
            }
            const int ones = std::countr_one(w >> at);
            at += ones;
            if (at < 64) {
                f(start * kTileColumns, std::min(int(kReferenceWidth), (word * 64 + at) * kTileColumns));
                start = -1;
                w &= ~0ull << at;
            }
        }
    }
    if (start >= 0) f(start * kTileColumns, int(kReferenceWidth));
}

void SdlRenderer::DrawCommands(const DrawList& list, std::size_t begin, std::size_t end) {
    const auto& commands = list.Commands();
    for (std::size_t k = begin; k < end; ++k) {
        const DrawList::Command& c = commands[order_[k]];
        switch (c.kind) {
        case DrawList::Kind::Triangles:
            rows_ = k >= coverFirst_ && k < coverLimit_ ? writeRows_[k - coverFirst_] : Rows{0, kCanvasH};
            if (InScissor(k)) AddTriangles(list, c);
            break;
        case DrawList::Kind::Text:
            if (!InScissor(k)) break;
            FlushTriangles(list);
            DrawText(c, layouts_[k]);
            break;
        case DrawList::Kind::Clip:
            FlushTriangles(list);
            SetClip(c.box);
            break;
        }
    }
}

// colors_ runs parallel to the vertices, so one index finds both the position and the colour of a
// corner.
void SdlRenderer::ConvertColors(const DrawList& list) {
    const auto& vertices = list.Vertices();
    colors_.resize(vertices.size());
    // Shapes give all their vertices one colour, so most conversions repeat the last.
    Color last = Color::Clear();
    SDL_Color converted = ToSdl(last);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Color& c = vertices[i].color;
        if (!(c == last)) {
            last = c;
            converted = ToSdl(c);
        }
        colors_[i] = converted;
    }
}

void SdlRenderer::AddTriangles(const DrawList& list, const DrawList::Command& command) {
    const std::uint32_t* idx = list.Indices().data() + command.firstIndex;
    if (directTriangles_) {
        if (tracking_) MarkDirty(command.x0, command.y0, command.x1, command.y1);
        // Whatever SDL still has queued (the clear, text) lies underneath.
        SDL_RenderFlush(Canvas());
        // Rows a later background rectangle paints over need not be written.
        SDL_Rect scissor = scissored_ ? SdlRect(scissor_) : clip_;
        const auto inRows = [&] {
            const FrameDamage::Box box = PixelBox(command.x0, command.y0, command.x1, command.y1);
            return !box.Empty() && box.y0 >= rows_.y0 && box.y1 <= rows_.y1;
        };
        if (!scissored_ && (rows_.y0 > 0 || rows_.y1 < kCanvasH) && !inRows()) {
            const SDL_Rect rows{0, rows_.y0, kCanvasW, rows_.y1 - rows_.y0};
            if (!SDL_IntersectRect(&clip_, &rows, &scissor)) return;
        }
        TriangleRasterizer::Fill(*surface_, clip_, scissor, list.Vertices(), colors_, {idx, command.indexCount},
                                 command.convexFans);
        ++geometryCalls_;
        return;
    }
    const std::size_t limit = batchTriangles_ > 0 ? std::size_t(batchTriangles_) * 3 : SIZE_MAX;
    if (!splitOpaque_) {
        for (std::uint32_t done = 0; done < command.indexCount;) {
            if (batch_.size() >= limit) FlushTriangles(list);
            const std::size_t take = std::min<std::size_t>(command.indexCount - done, limit - batch_.size());
            batch_.insert(batch_.end(), idx + done, idx + done + take);
            done += std::uint32_t(take);
        }
        return;
    }
    for (std::uint32_t t = 0; t + 2 < command.indexCount; t += 3) {
        const bool opaque = colors_[idx[t]].a == 255 && colors_[idx[t + 1]].a == 255 && colors_[idx[t + 2]].a == 255;
        if (!batch_.empty() && (opaque != batchOpaque_ || batch_.size() >= limit)) FlushTriangles(list);
        batchOpaque_ = opaque;
        batch_.insert(batch_.end(), idx + t, idx + t + 3);
    }
}

// Passes the entire vertex array with the batch's indices, so indices from different commands need
// no renumbering. A batch that is not empty implies at least one vertex, which makes taking the
// first one's address valid.
void SdlRenderer::FlushTriangles(const DrawList& list) {
    if (batch_.empty()) return;
    SetBlend(splitOpaque_ && batchOpaque_ ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const auto& vertices = list.Vertices();
    SDL_RenderGeometryRaw(Canvas(), nullptr, &vertices[0].pos.x, int(sizeof(DrawList::Vertex)), colors_.data(),
                          int(sizeof(SDL_Color)), nullptr, 0, int(vertices.size()), batch_.data(), int(batch_.size()),
                          int(sizeof(std::uint32_t)));
    ++geometryCalls_;
    batch_.clear();
}

// Skips the SDL call when the mode is already set. The canvas's draw blend mode must be changed
// only through here, or blend_ would no longer match the renderer.
void SdlRenderer::SetBlend(SDL_BlendMode mode) {
    if (mode == blend_) return;
    SDL_SetRenderDrawBlendMode(Canvas(), mode);
    blend_ = mode;
}

SDL_Rect SdlRenderer::WholePixels(const Rect& box) {
    const auto edge = [](float v) { return int(std::clamp(v, -1.0e6f, 1.0e6f)); };
    const int x0 = edge(std::floor(box.x)), y0 = edge(std::floor(box.y));
    const int x1 = edge(std::ceil(box.x + box.w)), y1 = edge(std::ceil(box.y + box.h));
    return {x0, y0, x1 - x0, y1 - y0};
}

SDL_Rect SdlRenderer::SdlRect(const FrameDamage::Box& box) {
    return {box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
}

SDL_Rect SdlRenderer::ClipRect(const Rect& box) {
    const SDL_Rect canvas{0, 0, kCanvasW, kCanvasH};
    if (box.w <= 0.0f || box.h <= 0.0f) return canvas;
    const SDL_Rect rect = WholePixels(box);
    SDL_Rect clip{0, 0, 0, 0};
    if (!SDL_IntersectRect(&rect, &canvas, &clip)) clip = {0, 0, 0, 0};
    return clip;
}

void SdlRenderer::SetClip(const Rect& box) {
    clip_ = ClipRect(box);
    clipEmpty_ = false;
    if (scissored_) {
        // What is drawn again stays inside the rectangle being redrawn as well.
        const SDL_Rect scissor = SdlRect(scissor_);
        SDL_Rect both{};
        clipEmpty_ = !SDL_IntersectRect(&clip_, &scissor, &both);
        if (!clipEmpty_) SDL_RenderSetClipRect(Canvas(), &both);
        return;
    }
    if (box.w <= 0.0f || box.h <= 0.0f) {
        SDL_RenderSetClipRect(Canvas(), nullptr);
        return;
    }
    const SDL_Rect rect = WholePixels(box);
    SDL_RenderSetClipRect(Canvas(), &rect);
}

// Output pixels per canvas pixel: 1.5 in a window of 1920x1080 pixels, 1 on the memory canvas. The
// lower bound keeps font sizes usable in a tiny window and the divisions by the scale well
// defined.
float SdlRenderer::TextScale() const {
    float sx = 1.0f, sy = 1.0f;
    SDL_RenderGetScale(Canvas(), &sx, &sy);
    return std::max(0.25f, std::min(sx, sy));
}

// Rounds a size up to one of a few steps, so a label that changes size needs few textures. If the
// base were 32 and the step 1.25, 45 would give 50, by way of 32 and 40. The step must be above 1
// for the loop to end.
int SdlRenderer::LadderSize(int pixelSize) {
    if (pixelSize <= kLadderBase) return pixelSize;
    double step = kLadderBase;
    while (std::ceil(step) < pixelSize) step *= kLadderStep;
    return int(std::ceil(step));
}

// Picks the pixel size at which to render a label, trading sharpness for fewer new textures while
// it is animated. The size wanted is recorded, not the one chosen, so a label that stops at 40 is
// found at 40 in the next frame and drawn exactly.
int SdlRenderer::RenderSize(const std::string& text, bool bold, int pixelSize) {
    key_.assign(bold ? "b," : "r,");
    key_ += text;
    auto& now = sizesNow_[key_];
    if (std::find(now.begin(), now.end(), pixelSize) == now.end()) now.push_back(pixelSize);
    // Must come before the reference below is taken, since clearing would leave it dangling.
    if (rendered_.size() > kMaxLabels) rendered_.clear();
    std::vector<int>& rendered = rendered_[key_];
    const auto last = sizesLast_.find(key_);
    // New, or as big as last frame: drawn exactly.
    if (last == sizesLast_.end() ||
        std::find(last->second.begin(), last->second.end(), pixelSize) != last->second.end()) {
        Remember(rendered, pixelSize);
        return pixelSize;
    }
    // Growing or shrinking (a label scaling in): drawn from a size it was rendered at
    // if one is near enough (the smallest at or above the one wanted, else the largest
    // a little below), else from a rung of the ladder.
    int above = 0, below = 0;
    // Wanting 40 with 30, 48 and 90 rendered before picks 48: 90 is more than twice as big and 48
    // lies above. Zero means none found, as real sizes are at least 1.
    for (const int size : rendered) {
        if (size >= pixelSize && size <= 2 * pixelSize && (above == 0 || size < above)) above = size;
        if (size < pixelSize && float(size) * kMostUpscale >= float(pixelSize) && size > below) below = size;
    }
    const int chosen = above ? above : below ? below : LadderSize(pixelSize);
    Remember(rendered, chosen);
    return chosen;
}

// Keeps a short list without duplicates, dropping the size that was added first when it is full.
void SdlRenderer::Remember(std::vector<int>& sizes, int size) {
    if (std::find(sizes.begin(), sizes.end(), size) != sizes.end()) return;
    if (sizes.size() >= kSizesPerLabel) sizes.erase(sizes.begin());
    sizes.push_back(size);
}

SdlRenderer::TextLayout SdlRenderer::LayoutText(const DrawList::Command& command) {
    TextLayout layout;
    if (!fonts_.Available()) return layout;
    const TextStyle& style = command.style;
    const float scale = TextScale();
    const int pixelSize = std::max(1, int(std::lround(style.size * scale)));
    layout.renderSize = RenderSize(command.text, style.bold, pixelSize);
    // Output pixels per texel: 1 when drawn exactly, below 1 from a ladder rung.
    const float shrink = layout.renderSize == pixelSize ? 1.0f : style.size * scale / float(layout.renderSize);
    const TextCache::Entry* body = TextTexture(command.text, layout.renderSize, style, style.color, 0);
    if (!body) return layout;
    layout.drawn = true;
    const int bodyW = body->width, bodyH = body->height;
    const float w = float(bodyW) * shrink / scale, h = float(bodyH) * shrink / scale;
    const Rect& box = command.box;
    float x = box.x;
    if (style.align == TextAlign::Center) x = box.x + (box.w - w) * 0.5f;
    if (style.align == TextAlign::Right) x = box.x + box.w - w;
    // Whole output pixels keep the glyphs crisp.
    layout.topLeft = {std::round(x * scale) / scale, std::round((box.y + (box.h - h) * 0.5f) * scale) / scale};

    const float outlineTexels = style.outlineWidth * scale / shrink;
    layout.outline = style.outlineWidth > 0.0f ? std::max(1, int(std::lround(outlineTexels))) : 0;
    layout.drawScale = scale / shrink;
    // In software, exact sizes are copied one to one and ladder rungs filtered down.
    layout.filtered = software_ && layout.drawScale != scale;
    const auto part = [&](Vec2 topLeft, int width, int height) {
        return PixelBox(topLeft.x, topLeft.y, topLeft.x + float(width) / layout.drawScale,
                        topLeft.y + float(height) / layout.drawScale);
    };
    if (layout.outline > 0 && style.outline.a > 0.0f) {
        if (const TextCache::Entry* ring = TextTexture(command.text, layout.renderSize, style, style.outline,
                                                       layout.outline)) {
            layout.ring = true;
            layout.ringTopLeft = layout.topLeft - Vec2{float(layout.outline), float(layout.outline)} / layout.drawScale;
            layout.box = part(layout.ringTopLeft, ring->width, ring->height);
        }
    }
    if (style.color.a > 0.0f) {
        layout.body = true;
        layout.box = layout.box.Union(part(layout.topLeft, bodyW, bodyH));
    }
    return layout;
}

void SdlRenderer::DrawText(const DrawList::Command& command, const TextLayout& layout) {
    if (!layout.drawn) return;
    const TextStyle& style = command.style;
    if (layout.ring) {
        if (const TextCache::Entry* ring =
                TextTexture(command.text, layout.renderSize, style, style.outline, layout.outline))
            DrawTexture(*ring, layout.ringTopLeft, style.outline.a, layout.drawScale);
    }
    if (layout.body) {
        // Looked up again: the outline's insertion may have reordered the cache.
        if (const TextCache::Entry* again = TextTexture(command.text, layout.renderSize, style, style.color, 0))
            DrawTexture(*again, layout.topLeft, style.color.a, layout.drawScale);
    }
}

// Finds or renders the texture of a label at an exact size. Returns null if it cannot be drawn.
const TextCache::Entry* SdlRenderer::TextTexture(const std::string& text, int pixelSize, const TextStyle& style,
                                                 Color color, int outline) {
    const bool multiline = text.find('\n') != std::string::npos;
    // Rendered opaque and keyed without alpha: DrawTexture applies the alpha, so a fading label
    // keeps using one texture.
    const SDL_Color fg = ToSdl(color.WithAlpha(1.0f));
    key_.clear();
    AppendNumber(key_, unsigned(pixelSize));
    AppendNumber(key_, style.bold ? 1u : 0u);
    AppendNumber(key_, unsigned(outline));
    AppendNumber(key_, (unsigned(fg.r) << 16) | (unsigned(fg.g) << 8) | unsigned(fg.b));
    // Alignment changes the picture only between lines, so single-line labels share one value
    // whatever their alignment. A bold red "Score" at size 24 has the key
    // "24,1,0,16711680,9,Score".
    AppendNumber(key_, multiline ? unsigned(style.align) : 9u);
    key_ += text;
    // An entry without a texture is a remembered failure.
    if (const TextCache::Entry* hit = texts_.Find(key_)) return hit->texture ? hit : nullptr;

    TTF_Font* font = fonts_.Get(pixelSize, style.bold, outline);
    if (!font) return nullptr;
    SurfacePtr surface;
    if (multiline) {
        // The alignment is a setting of the font, which other labels share, so it is set before
        // each such rendering.
        TTF_SetFontWrappedAlign(font, style.align == TextAlign::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                      : style.align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                        : TTF_WRAPPED_ALIGN_CENTER);
        // A wrap width of 0 breaks lines at newlines only.
        surface.reset(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), fg, 0));
    } else {
        surface.reset(TTF_RenderUTF8_Blended(font, text.c_str(), fg));
    }
    TextCache::Entry entry;
    if (surface) {
        entry.texture.reset(SDL_CreateTextureFromSurface(Canvas(), surface.get()));
        entry.width = surface->w;
        entry.height = surface->h;
    }
    if (!entry.texture) {
        // Cached as a failure too, so a bad string is reported once and not every frame.
        Log::Error("Cannot draw text \"" + text + "\": " + SDL_GetError());
        texts_.Insert(key_, std::move(entry));
        return nullptr;
    }
    SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
    // In software the filter depends on the size drawn, so DrawTexture picks it each time.
    if (!software_) SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
    return &texts_.Insert(key_, std::move(entry));
}

// Here scale means texels per canvas pixel, so dividing by it gives the size on the canvas. The
// alpha is set on every draw because labels with different alpha share the texture.
void SdlRenderer::DrawTexture(const TextCache::Entry& entry, Vec2 topLeft, float alpha, float scale) {
    SDL_SetTextureAlphaMod(entry.texture.get(), Channel(alpha));
    // In software, exact sizes are copied one to one and ladder rungs filtered down.
    if (software_)
        SDL_SetTextureScaleMode(entry.texture.get(), scale == TextScale() ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    const SDL_FRect dst{topLeft.x, topLeft.y, float(entry.width) / scale, float(entry.height) / scale};
    if (tracking_) MarkDirty(dst.x, dst.y, dst.x + dst.w, dst.y + dst.h);
    SDL_RenderCopyF(Canvas(), entry.texture.get(), nullptr, &dst);
}

// Measures at the pixel size the current scale gives, then converts back to canvas pixels.
// RenderSize is not involved, so the layout does not jump when an animated label is drawn from
// another size.
Vec2 SdlRenderer::MeasureText(const std::string& text, const TextStyle& style) {
    if (text.empty()) return {0.0f, 0.0f};
    const float scale = TextScale();
    TTF_Font* font = fonts_.Measuring(std::max(1, int(std::lround(style.size * scale))), style.bold);
    if (!font) return NullRenderer().MeasureText(text, style);
    int widest = 0, lines = 0;
    std::size_t start = 0;
    // The condition includes the end of the text, so a trailing newline counts as an empty last
    // line: "a\n" has two lines.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        int w = 0, h = 0;
        if (end > start && TTF_SizeUTF8(font, text.substr(start, end - start).c_str(), &w, &h) == 0)
            widest = std::max(widest, w);
        ++lines;
        start = end + 1;
    }
    // Three lines take one font height plus two line skips.
    const int height = TTF_FontHeight(font) + (lines - 1) * TTF_FontLineSkip(font);
    return {float(widest) / scale, float(height) / scale};
}

// Undoes the window's scaling and letterboxing. In a 1280x800 window with one pixel per unit the
// bars are 40 high, so the top left corner maps to (0, -40): positions on the bars fall outside
// the canvas.
Vec2 SdlRenderer::RawWindowToCanvas(Vec2 windowPixels) const {
    if (!Windowed()) return windowPixels;
    float x = 0.0f, y = 0.0f;
    SDL_RenderWindowToLogical(windowRenderer_.get(), int(std::lround(windowPixels.x)), int(std::lround(windowPixels.y)),
                              &x, &y);
    return {x, y};
}

void SdlRenderer::ToggleFullscreen() {
    if (!Windowed()) return;
    const bool full = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
    if (SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        Log::Warning(std::string("Cannot switch full screen: ") + SDL_GetError());
    // Some window systems report the new size late, or only after the next resize:
    // the switch lays the canvas out at once, the size events do it again.
    WindowSizeChanged();
}

void SdlRenderer::WindowSizeChanged() {
    if (!Windowed()) return;
    SDL_Renderer* w = windowRenderer_.get();
    // A software window's framebuffer is fetched anew at its new size.
    if (presentTexture_) SDL_GetWindowSurface(window_.get());
    // Setting the logical size again makes SDL measure the output now and derive the
    // scale and the bars from it, whatever size events it has or has not seen.
    SDL_RenderSetViewport(w, nullptr);
    if (SDL_RenderSetLogicalSize(w, kCanvasW, kCanvasH) != 0)
        Log::Warning(std::string("Cannot scale the canvas to the window: ") + SDL_GetError());
    showAll_ = true;
}

Rect SdlRenderer::Letterbox() const {
    if (!Windowed()) return {0.0f, 0.0f, float(kCanvasW), float(kCanvasH)};
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(windowRenderer_.get(), &outW, &outH);
    // The whole canvas, as large as the output allows, centred: bars on two sides.
    const float scale = std::min(float(outW) / float(kCanvasW), float(outH) / float(kCanvasH));
    const float w = float(kCanvasW) * scale, h = float(kCanvasH) * scale;
    return {(float(outW) - w) * 0.5f, (float(outH) - h) * 0.5f, w, h};
}

// Fills a surface of the canvas's size and RGBA32 format with the last frame. The memory canvas is
// read as it stands; for an accelerated window the stored list is drawn again into a texture,
// which leaves out the letterbox and the window's scaling.
bool SdlRenderer::ReadFrame(SDL_Surface& into) {
    SDL_Renderer* r = Canvas();
    if (canvasRenderer_) {
        SDL_RenderFlush(r);
        return SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, into.pixels, into.pitch) == 0;
    }
    // Made at the first screenshot and kept for later ones.
    if (!screenshotTarget_)
        screenshotTarget_.reset(
            SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kCanvasW, kCanvasH));
    if (!screenshotTarget_ || SDL_SetRenderTarget(r, screenshotTarget_.get()) != 0) return false;
    DrawFrame(lastFrame_, lastClear_, false);
    const bool ok = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, into.pixels, into.pitch) == 0;
    // Reset even if reading failed, or the next frame would go into the texture instead of the
    // window.
    SDL_SetRenderTarget(r, nullptr);
    return ok;
}

bool SdlRenderer::SaveScreenshot(const std::string& path) {
    SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, kCanvasW, kCanvasH, 32, SDL_PIXELFORMAT_RGBA32));
    if (!shot || !ReadFrame(*shot)) {
        Log::Error("Cannot save screenshot " + path + ": " + SDL_GetError());
        return false;
    }
    // SDL_image reports through its own error call, unlike the SDL steps above.
    if (IMG_SavePNG(shot.get(), path.c_str()) != 0) {
        Log::Error("Cannot save screenshot " + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

} // namespace engine
