#pragma once
#include <string>

#include "engine/anim/SkeletonDrawable.h"

namespace engine {

// A skeletal figure drawn as an interface element under a canvas: the object's
// transform is in canvas pixels (y down), and skeleton units are scaled by
// pixelsPerUnit with y flipped, so the figure stands upright. While freeze is set the
// state does not advance (the pose still follows the current entry at its time).
class SkeletonGraphic : public SkeletonDrawable {
public:
    SkeletonGraphic() = default;
    explicit SkeletonGraphic(const std::string& path) { Load(path); }

    float pixelsPerUnit = 40.0f;
    bool freeze = false;
    // Advance by unscaled time, to keep playing while the game is paused.
    bool unscaledTime = false;

    void Update() override;

protected:
    Affine SkeletonToLocal() const override { return Affine::ScaleBy({pixelsPerUnit, -pixelsPerUnit}); }
};

} // namespace engine
