#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/ui/Widget.h"

namespace engine {

// A picture on the interface: a named sprite of the SpriteLibrary tinted by color,
// or, without a sprite, a plain rect of color with rounded corners. color's alpha is
// the image's alpha. fillAmount (0..1) shows part of it: horizontally from the left,
// or radially clockwise from the top. Catches the pointer by default.
class Image : public Widget {
public:
    enum class FillMethod { Horizontal, Radial };

    std::string sprite;
    Color color = Color::White();
    float fillAmount = 1.0f;
    FillMethod fillMethod = FillMethod::Horizontal;
    float cornerRadius = 0.0f;

    Image();
    explicit Image(std::string spriteName, Color tint = Color::White());

    void SetSprite(const std::string& name) { sprite = name; }
    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }

    void Draw(DrawList& list, const Affine& view) const override;

private:
    // What the class keeps for the whole run.
    struct State;
    static State& S();

    void DrawGraphic(DrawList& list, const Affine& m, Color c, bool flat) const;
    void DrawPlain(DrawList& list, const Affine& m, Color c, float fill) const;
    void DrawSprite(DrawList& list, const Affine& m, Color c, bool flat, float fill) const;
};

} // namespace engine
