#pragma once
#include "engine/core/Color.h"
#include "engine/ui/Image.h"

namespace brawler {

// A ring round a round button that shows how much of something is left: a dim
// track, and over it a bright arc clockwise from the top for the fillAmount (0 to
// 1), with round ends. It is an Image so anything that fills an image can drive it;
// it draws no sprite and takes no taps.
class ProgressRing : public engine::Image {
public:
    float width = 9.0f;
    engine::Color trackColour = engine::Color(0.05f, 0.04f, 0.12f, 0.6f);

    ProgressRing();

    void Draw(engine::DrawList& list, const engine::Affine& view) const override;
};

} // namespace brawler
