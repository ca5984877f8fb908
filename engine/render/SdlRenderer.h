#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/FontSet.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlDeleter.h"
#include "engine/render/TextCache.h"

namespace engine {

// The SDL renderer, in one of two modes:
//   windowed  - a resizable high-DPI window showing the 1280x720 canvas scaled and
//               letterboxed with black bars (SDL's logical size). Mouse and touch
//               events of that window already arrive in canvas units through SDL's
//               scaling (motion and buttons in canvas pixels, fingers normalised to
//               the canvas); WindowToCanvas converts raw window positions, such as
//               SDL_GetMouseState's, the same way.
//   offscreen - a 1280x720 software surface for headless --render and --screenshot;
//               no window, no video driver needed. The frame stays readable.
// Triangles go through SDL_RenderGeometryRaw in batches; text through SDL_ttf, cached
// as textures and drawn at the output's pixel density.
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
    Vec2 MeasureText(const std::string& text, const TextStyle& style) override;
    Vec2 WindowToCanvas(Vec2 windowPixels) const override;
    void ToggleFullscreen() override;

    bool Windowed() const { return window_ != nullptr; }
    bool Software() const { return software_; }
    bool HasFont() const { return fonts_.Available(); }
    // The window, for the app's event loop; null offscreen.
    SDL_Window* Window() const { return window_.get(); }
    // Most triangles one SDL_RenderGeometryRaw call gets (0: no limit). The default
    // is what bench_render measured fastest for the renderer in use.
    void SetBatchTriangles(int triangles) { batchTriangles_ = triangles > 0 ? triangles : 0; }
    int BatchTriangles() const { return batchTriangles_; }
    // Whether opaque triangles are drawn without blending (much faster in software).
    void SetSplitOpaque(bool on) { splitOpaque_ = on; }
    // Offscreen only: triangles filled by TriangleRasterizer straight into the canvas
    // (the default) instead of SDL's geometry path.
    void SetDirectTriangles(bool on) { directTriangles_ = on && surface_ != nullptr; }
    bool DirectTriangles() const { return directTriangles_; }
    // Geometry calls (or direct fills) made by the last Render, for the benchmark.
    int LastGeometryCalls() const { return geometryCalls_; }
    std::size_t CachedTexts() const { return texts_.Size(); }

    // Measured with bench_render on the software renderer.
    static constexpr int kSoftwareBatchTriangles = 0;

private:
    bool Init();
    void DrawFrame(const DrawList& list, Color clear, bool letterbox);
    void ConvertColors(const DrawList& list);
    void AddTriangles(const DrawList& list, const DrawList::Command& command);
    void FlushTriangles(const DrawList& list);
    void SetBlend(SDL_BlendMode mode);
    void SetClip(const Rect& box);
    void DrawText(const DrawList::Command& command);
    const TextCache::Entry* TextTexture(const std::string& text, int pixelSize, const TextStyle& style, Color color,
                                        int outline);
    void DrawTexture(const TextCache::Entry& entry, Vec2 topLeft, float alpha, float scale);
    float TextScale() const;
    bool ReadFrame(SDL_Surface& into);

    // Declared in the order they must be made; the destructor releases them in reverse.
    bool ownsVideo_ = false;
    WindowPtr window_;
    SurfacePtr surface_;
    SdlRendererPtr renderer_;
    TexturePtr screenshotTarget_;
    FontSet fonts_;
    TextCache texts_;

    bool software_ = false;
    bool splitOpaque_ = false;
    bool directTriangles_ = false;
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
    // The windowed mode's last frame, redrawn offscreen for screenshots (a presented
    // window back buffer cannot be read back reliably).
    DrawList lastFrame_;
    Color lastClear_ = Color::Black();
};

} // namespace engine
