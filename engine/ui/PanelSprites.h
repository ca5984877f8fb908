#pragma once
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/Sprite.h"

namespace engine {

class SpritePen;

// The stretchable sprites: panels, raised buttons in five colours, round buttons,
// the title ribbon, skill-slot frames, count badges, the bar and the sunburst.
// Corners keep their size in pixels, so a panel stretches without distortion.
class PanelSprites {
public:
    static std::vector<Sprite> Make();

    // A raised button face of any size in a base colour.
    static void PaintButton(const SpritePen& pen, Color base);
    static void PaintCircleButton(const SpritePen& pen, Color base);
};

} // namespace engine
