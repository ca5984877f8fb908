#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/render/DrawList.h"
#include "engine/render/FontSet.h"
#include "engine/render/FrameDamage.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlDeleter.h"
#include "engine/render/TextCache.h"

namespace engine {

// The SDL renderer, in one of two modes:
//   windowed  - a resizable high-DPI window showing the 1280x720 canvas scaled and
//               letterboxed with black bars (SDL's logical size). SDL rewrites the
//               mouse events of that window into canvas units before the app sees
//               them (motion and buttons in canvas pixels, fingers normalised to the
//               canvas), so WindowToCanvas leaves event positions as they are;
//               RawWindowToCanvas converts true window positions (SDL_GetMouseState).
//               With a GPU the frame is drawn straight into the window; without one
//               it is drawn like an offscreen frame (our rasteriser, kept background
//               levels) and shown as one streamed texture. "Without one" is: the
//               SDL_RENDER_DRIVER hint says software; or, on Linux, there is no
//               /dev/dri (GL could only be software, so it is never loaded); or the GL
//               renderer SDL opens names a CPU rasteriser (llvmpipe and the like).
//   offscreen - a 1280x720 software surface for headless --render and --screenshot;
//               no window, no video driver needed. The frame stays readable.
// On a software canvas triangles are filled by TriangleRasterizer; on a GPU they go
// through SDL_RenderGeometryRaw in batches. Text goes through SDL_ttf, cached as
// textures and drawn at the output's pixel density.
class SdlRenderer : public Renderer {
    struct Key {};

public:
    // Null (with an error logged) when the window or renderer cannot be made.
    static std::unique_ptr<SdlRenderer> CreateWindowed(const std::string& title, int width = 1280, int height = 720);
    static std::unique_ptr<SdlRenderer> CreateOffscreen();
    explicit SdlRenderer(Key) {}
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void Render(const DrawList& list, Color clear) override;
    bool SaveScreenshot(const std::string& path) override;
    // The last frame's pixels into a 1280x720 RGBA32 surface.
    bool ReadFrame(SDL_Surface& into);
    Vec2 MeasureText(const std::string& text, const TextStyle& style) override;
    // Positions from this window's SDL mouse events: already canvas pixels.
    Vec2 WindowToCanvas(Vec2 eventPosition) const override { return eventPosition; }
    // A true window pixel position to canvas pixels (inverse of the letterbox).
    Vec2 RawWindowToCanvas(Vec2 windowPixels) const;
    void ToggleFullscreen() override;
    // Lays the canvas out again for the window's size as it is now: the scale, the
    // bars, the mouse mapping, and a whole new frame on the next present.
    void WindowSizeChanged() override;
    void WindowExposed() override { showAll_ = true; }
    // Where the canvas shows in the window's output pixels (between the bars).
    Rect Letterbox() const;
    int KeptBackgroundLayer(const DrawList& list) const override;

    bool Windowed() const { return window_ != nullptr; }
    bool Software() const { return software_; }
    // Whether frames are drawn on the software canvas (offscreen, or a window without a GPU).
    bool DrawsCanvas() const { return surface_ != nullptr; }
    bool HasFont() const { return fonts_.Available(); }
    // The window, for the app's event loop; null offscreen.
    SDL_Window* Window() const { return window_.get(); }
    // Most triangles one SDL_RenderGeometryRaw call gets (0: no limit). The default
    // is what bench_render measured fastest for the renderer in use.
    void SetBatchTriangles(int triangles) { batchTriangles_ = triangles > 0 ? triangles : 0; }
    int BatchTriangles() const { return batchTriangles_; }
    // Whether opaque triangles are drawn without blending (much faster in software).
    void SetSplitOpaque(bool on) { splitOpaque_ = on; }
    // On a software canvas: triangles filled by TriangleRasterizer straight into it
    // (the default) instead of through SDL's geometry path.
    void SetDirectTriangles(bool on) { directTriangles_ = on && surface_ != nullptr; }
    bool DirectTriangles() const { return directTriangles_; }
    // Geometry calls (or direct fills) made by the last Render, for the benchmark.
    int LastGeometryCalls() const { return geometryCalls_; }
    // Frames whose present was skipped because nothing on the canvas changed.
    int SkippedPresents() const { return skippedPresents_; }
    // Pixels the last Render drew again: the whole canvas, or only where it differed
    // from the frame before.
    long long LastDrawnPixels() const { return drawnPixels_; }
    // Whether the canvas is drawn only where the next frame differs from the last (the
    // default on a software canvas); off, every frame is drawn whole.
    void SetDrawDamage(bool on) { drawDamage_ = on; }
    std::size_t CachedTexts() const { return texts_.Size(); }

    // SDL's software geometry path, when chosen: bench_render shows no batch size
    // beating one call per run (SDL queues every triangle on its own anyway).
    static constexpr int kSoftwareBatchTriangles = 0;
    // Text that changes size between frames is drawn scaled (filtered) from the
    // next size of this ladder (base, then octaves) at or above the one wanted: a big
    // outlined label takes over a millisecond to render, so a dialog whose labels
    // scale in renders each a few times instead of at every frame.
    // A size it was rendered at serves too: from half the size wanted up to twice it,
    // or a little smaller (kMostUpscale), so a label that pops in larger and settles
    // renders once or twice.
    static constexpr int kLadderBase = 12;
    static constexpr double kLadderStep = 2.0;
    static constexpr float kMostUpscale = 1.25f;
    static int LadderSize(int pixelSize);

private:
    bool Init();
    // The renderer that draws the frame: the canvas surface's, else the window's.
    SDL_Renderer* Canvas() const { return canvasRenderer_ ? canvasRenderer_.get() : windowRenderer_.get(); }
    bool CreateCanvas(Uint32 format);
    void Present();
    void DrawFrame(const DrawList& list, Color clear, bool letterbox);
    // Copies back the deepest background levels that are unchanged (else clears the
    // canvas), draws and keeps the levels above them; returns the index in order_ of
    // the first command left to draw.
    std::size_t DrawBackground(const DrawList& list, SDL_Color clear);
    // The size of the canvas's pixels, as a kept background level holds them.
    std::size_t CanvasBytes() const;
    // How many of the list's background levels, from the deepest, are as last drawn.
    std::size_t SameLevels(const DrawList& list) const;
    // How many of them, from the deepest, a kept level's pixels stand in for.
    std::size_t HeldLevels(const DrawList& list) const;
    // The index in order_ of the first command at or above layer, from `from` on.
    std::size_t FirstAtLayer(const DrawList& list, std::size_t from, int layer) const;
    void DrawCommands(const DrawList& list, std::size_t begin, std::size_t end);
    // How a text command is drawn: the size it is rendered at, where its parts go, and
    // the pixels they may touch.
    struct TextLayout {
        bool drawn = false;
        bool ring = false; // the outline behind it
        bool body = false;
        bool filtered = false; // drawn scaled, which SDL rounds by what its clip leaves
        int renderSize = 0;
        int outline = 0;
        float drawScale = 1.0f;
        Vec2 topLeft;
        Vec2 ringTopLeft;
        FrameDamage::Box box;
    };
    // Works out every command's signature from `first` on (text's layout too) and the
    // frame's whole sequence of them, the held levels' included.
    void SignCommands(const DrawList& list, std::size_t held, std::size_t first, SDL_Color clear, bool sign);
    std::uint64_t TriangleHash(const DrawList& list, const DrawList::Command& command) const;
    std::uint64_t TextHash(const DrawList::Command& command, const TextLayout& layout) const;
    TextLayout LayoutText(const DrawList::Command& command);
    // Draws the frame again only where it differs from the last; false when that is
    // not known or would not pay.
    bool DrawDamage(const DrawList& list, std::size_t held, std::size_t first, SDL_Color clear);
    // Whether a level drawn anew (the i-th of `levels`, `same` of them as last drawn)
    // is kept, before its redrawn flag is updated for this frame.
    bool KeepsAnew(std::size_t i, std::size_t same, std::size_t levels) const;
    // Whether the command at k in order_ is drawn in the rectangle now being redrawn.
    bool InScissor(std::size_t k) const;
    // Whether drawing the damage rectangles costs clearly less than the whole frame.
    bool DamagePays(const DrawList& list, std::size_t held, std::size_t first) const;
    void FinishDamagedLevels(const DrawList& list, std::size_t held, std::size_t first);
    bool signing_ = false; // whether this frame's commands are signed
    // The canvas pixels a float box covers with a pixel of margin, inside the clip.
    FrameDamage::Box PixelBox(float x0, float y0, float x1, float y1) const;
    // The clip rectangle in canvas pixels for a Clip command's box: its whole pixels
    // (WholePixels), inside the canvas.
    static SDL_Rect ClipRect(const Rect& box);
    static SDL_Rect WholePixels(const Rect& box);
    static SDL_Rect SdlRect(const FrameDamage::Box& box);
    void ConvertColors(const DrawList& list);
    void AddTriangles(const DrawList& list, const DrawList::Command& command);
    void FlushTriangles(const DrawList& list);
    void SetBlend(SDL_BlendMode mode);
    void SetClip(const Rect& box);
    void DrawText(const DrawList::Command& command, const TextLayout& layout);
    // The pixel size to render a label at (see kLadderBase); notes the size wanted.
    int RenderSize(const std::string& text, bool bold, int pixelSize);
    static void Remember(std::vector<int>& sizes, int size);
    const TextCache::Entry* TextTexture(const std::string& text, int pixelSize, const TextStyle& style, Color color,
                                        int outline);
    void DrawTexture(const TextCache::Entry& entry, Vec2 topLeft, float alpha, float scale);
    float TextScale() const;

    // Declared in the order they must be made; the destructor releases them in reverse.
    bool ownsVideo_ = false;
    WindowPtr window_;
    SdlRendererPtr windowRenderer_;
    SurfacePtr surface_;
    SdlRendererPtr canvasRenderer_;
    TexturePtr presentTexture_;   // a software frame on its way to the window
    TexturePtr screenshotTarget_; // a GPU frame redrawn for reading back
    FontSet fonts_;
    TextCache texts_;

    bool software_ = false;
    bool splitOpaque_ = false;
    bool directTriangles_ = false;
    // The pixels of each background level last drawn (see DrawList::AddBackgroundLevel):
    // level i as it looked with levels 0..i of those keys.
    // Where the canvas may differ from a kept level, per band of kBandRows rows: the
    // columns [x0, x1) (none when x0 >= x1). Everything drawn since the level was
    // kept lies inside, so copying back only those spans restores it exactly.
    struct Span {
        int x0 = 0;
        int x1 = 0;
    };
    static constexpr int kBandRows = 8;
    static constexpr std::size_t kBands = std::size_t((int(kReferenceHeight) + kBandRows - 1) / kBandRows);
    static void MarkBox(std::vector<Span>& spans, const FrameDamage::Box& box);
    // The columns of one band, in tiles of kTileColumns pixels: where small things
    // scattered across the screen (falling leaves, figures) were drawn, without the
    // columns between them.
    struct Tiles {
        static constexpr int kTileColumns = 16;
        static constexpr int kCount = (int(kReferenceWidth) + kTileColumns - 1) / kTileColumns;
        std::array<std::uint64_t, (kCount + 63) / 64> bits{};

        // The tiles holding the columns [x0, x1).
        static Tiles Of(int x0, int x1);
        static Tiles All() { return Of(0, int(kReferenceWidth)); }
        bool Empty() const;
        bool Covers(const Tiles& o) const;
        Tiles Without(const Tiles& o) const;
        void Add(const Tiles& o);
        // The columns from the first tile to the last.
        Span Hull() const;
        // Calls f(x0, x1) for the columns of each run of tiles.
        template <class F>
        void ForRuns(const F& f) const;
    };
    // A level is kept lazily: when it is kept nothing is copied, and the canvas's pixels
    // are saved into it only just before something is drawn over them. So where the
    // canvas may differ from the level (stale) the level's own pixels hold it (saved),
    // and everywhere else the canvas does; a level redrawn before anything covers much
    // of it costs no copy of the whole canvas.
    struct KeptLevel {
        DrawList::BackgroundLevel level;
        std::vector<unsigned char> pixels;
        bool drawn = false; // level holds what was last drawn at this depth
        bool valid = false; // pixels and the canvas hold it too
        bool redrawn = false; // drawn anew at the last frame
        std::vector<Tiles> stale;
        // Where pixels hold the level, per band; it always takes in stale.
        std::vector<Tiles> saved;
        // The signatures of the level's commands as drawn, when that frame was signed;
        // else the level stands as one signature of its kept pixels, new each time it
        // is kept.
        std::vector<FrameDamage::Signature> signatures;
        bool signedCommands = false;
        std::uint64_t generation = 0;
    };
    std::vector<KeptLevel> kept_;
    // Notes what a level drawn now is made of, for frames matched against this one.
    void KeepSignatures(KeptLevel& level, std::size_t begin, std::size_t end, bool signedFrame);
    // Where the canvas changed since it was last shown in the window, and whether the
    // window needs all of it (its first frame, or a new size).
    std::vector<Span> changed_;
    bool showAll_ = true;
    int shownW_ = 0;
    int shownH_ = 0;
    // Uploads and copies the canvas to the window, only its changed spans when the
    // window shows it pixel for pixel.
    void ShowCanvas(SDL_Renderer& window);
    // When the window shows the canvas pixel for pixel: copies the changed spans
    // straight into its framebuffer and shows only those (nothing when nothing
    // changed). False when the window must be shown through ShowCanvas.
    bool PresentSpans();
    std::vector<SDL_Rect> presentRects_;
    // Rectangles drawn again since the window was last shown, besides changed_.
    std::vector<SDL_Rect> shownDamage_;
    void AddShown(std::vector<SDL_Rect>& rects) const;

    // The frames' signatures (see FrameDamage): the last frame's, when the canvas
    // still holds it, and this one's, with each command's in order_ from `first` on.
    FrameDamage damage_{int(kReferenceWidth), int(kReferenceHeight)};
    std::vector<FrameDamage::Signature> lastSignatures_;
    std::vector<FrameDamage::Signature> signatures_;
    bool lastSigned_ = false;
    std::vector<FrameDamage::Signature> commandSignatures_;
    std::vector<TextLayout> layouts_;
    // For each background level not held, the index in order_ where it ends.
    std::vector<std::size_t> levelEnds_;
    std::vector<FrameDamage::Box> damageRects_;
    std::vector<FrameDamage::Box> wholes_;
    bool drawDamage_ = true;
    // Frames in a row whose damage was too much to pay; past kHopeless, only a pair of
    // frames in every kProbe is signed, to notice when it would pay again.
    int hopeless_ = 0;
    unsigned frames_ = 0;
    static constexpr int kHopeless = 2;
    static constexpr unsigned kProbe = 8;
    long long drawnPixels_ = 0;
    // While part of the frame is drawn again: the rectangle, which limits every write.
    bool scissored_ = false;
    FrameDamage::Box scissor_;
    bool clipEmpty_ = false; // the clip and the scissor leave nothing
    // Edits (commands gone or come) past which a frame is drawn whole, and the share of
    // the canvas past which redrawing rectangles cannot pay.
    static constexpr int kMostEdits = 256;
    static constexpr std::size_t kMostRects = 96;
    static constexpr double kMostDamage = 0.6;
    // The share of a whole frame's work past which drawing the damage is not worth it.
    static constexpr double kMostWork = 0.6;
    int skippedPresents_ = 0;
    bool tracking_ = false; // whether draws are marked in the kept levels' stale spans
    static void MarkAll(std::vector<Span>& spans);
    // Adds `add` to the level's stale tiles of one band, first saving the canvas's
    // pixels there that the level does not hold yet: outside stale the canvas still is
    // the level, so this must come before anything is drawn there.
    void Widen(KeptLevel& level, std::size_t band, const Tiles& add);
    void MarkStale(KeptLevel& level, const FrameDamage::Box& box);
    void MergeStale(KeptLevel& level, const std::vector<Tiles>& from);
    void MarkDirty(float x0, float y0, float x1, float y1);
    // Copies the level back wherever the canvas may have been drawn on since it was
    // kept, but for the bands wholly inside rows the background about to be drawn
    // paints over (see PlanCovers): those stay stale.
    void Restore(KeptLevel& level);
    // The pixels of the canvas inside the level's stale tiles.
    static long long StaleArea(const KeptLevel& level);
    // Rows [y0, y1) of the canvas.
    struct Rows {
        int y0 = 0;
        int y1 = 0;
    };
    // Where the background levels drawn anew this frame paint opaque rectangles wall to
    // wall (the sky, the street's wall and road), whatever is drawn under them there
    // is lost: for each of their triangle commands, the rows it must still write (those
    // not painted over by a later command), and the rows the restore or clear must
    // fill. Only commands up to the end of the lowest level kept anew count, so every
    // level kept holds its rows whole.
    void PlanCovers(const DrawList& list, std::size_t held, std::size_t same, std::size_t first);
    // The rows outside the runs from the top and from the bottom of the canvas that
    // covers_ paints wall to wall.
    Rows Uncovered();
    std::vector<SDL_Rect> covers_;
    std::vector<Rows> writeRows_; // for order_ [coverFirst_, coverLimit_)
    std::vector<bool> unclipped_;
    std::size_t coverFirst_ = 0;
    std::size_t coverLimit_ = 0;
    Rows restoreRows_{0, int(kReferenceHeight)};
    Rows rows_{0, int(kReferenceHeight)}; // the rows the triangles being drawn must write
    // Opaque rectangles narrower than this are not worth tracking.
    static constexpr int kMinCoverWidth = 128;
    SDL_Rect clip_{};
    int batchTriangles_ = 0;
    int geometryCalls_ = 0;
    SDL_BlendMode blend_ = SDL_BLENDMODE_INVALID;
    // Per-frame scratch, kept to avoid allocating every frame.
    std::vector<SDL_Color> colors_;
    std::vector<std::uint32_t> order_;
    std::vector<std::uint32_t> batch_;
    bool batchOpaque_ = false;
    std::string key_;
    // The pixel sizes each label (weight and text) was drawn at, this frame and last.
    std::unordered_map<std::string, std::vector<int>> sizesNow_;
    std::unordered_map<std::string, std::vector<int>> sizesLast_;
    // The sizes each label was last rendered at (the most recent few), for RenderSize.
    std::unordered_map<std::string, std::vector<int>> rendered_;
    static constexpr std::size_t kMaxLabels = 1024;
    static constexpr std::size_t kSizesPerLabel = 6;
    // A GPU window's last frame, redrawn offscreen for screenshots (a presented back
    // buffer cannot be read back reliably).
    DrawList lastFrame_;
    Color lastClear_ = Color::Black();
};

} // namespace engine
