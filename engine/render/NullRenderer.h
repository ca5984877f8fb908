#pragma once
#include "engine/render/Renderer.h"

namespace engine {

// The renderer of headless runs and tests: draws nothing, measures text by a rule of
// thumb for the bold sans font (0.56 of the size per character, one size per line).
class NullRenderer : public Renderer {
public:
    void Render(const DrawList& list, Color clear) override;
    bool SaveScreenshot(const std::string& path) override;
    Vec2 MeasureText(const std::string& text, const TextStyle& style) override;
    bool IsNull() const override { return true; }

    static constexpr float kCharWidth = 0.56f;
};

} // namespace engine
