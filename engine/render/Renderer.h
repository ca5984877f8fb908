#pragma once
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/render/DrawList.h"

namespace engine {

// Draws a frame's DrawList. The canvas is always the 1280x720 reference resolution;
// a windowed backend scales it to the window with letterboxing.
class Renderer {
public:
    static constexpr float kReferenceWidth = 1280.0f;
    static constexpr float kReferenceHeight = 720.0f;

    virtual ~Renderer() = default;
    // Draws the list over a clear colour and presents it.
    virtual void Render(const DrawList& list, Color clear) = 0;
    // Writes the last presented frame as a PNG; false (with an error logged) on failure.
    virtual bool SaveScreenshot(const std::string& path) = 0;
    // Size in canvas pixels that Text() will occupy.
    virtual Vec2 MeasureText(const std::string& text, const TextStyle& style) = 0;
    // Converts a position from the window's input events to canvas pixels.
    virtual Vec2 WindowToCanvas(Vec2 windowPixels) const { return windowPixels; }
    virtual void ToggleFullscreen() {}
    // The window changed size (a drag, a maximise, fullscreen on or off): the canvas's
    // scale and bars are laid out again for the new size.
    virtual void WindowSizeChanged() {}
    // The window was uncovered: its next frame shows all of it, changed or not.
    virtual void WindowExposed() {}
    // The layer below which the list's background (DrawList::AddBackgroundLevel) is
    // kept and will be drawn again without its commands, so they need not be built
    // at all; the lowest int when none is.
    virtual int KeptBackgroundLayer(const DrawList& /*list*/) const { return std::numeric_limits<int>::min(); }
    // True when nothing is actually drawn (the null renderer).
    virtual bool IsNull() const { return false; }
};

} // namespace engine
