#pragma once
#include <string>

#include "engine/anim/SkeletonDrawable.h"

namespace engine {

// A skeletal figure in the world: skeleton space is the object's local space (world
// units, y up). Each frame its state advances by the game's scaled frame time, so a
// game time scale of 0 freezes it; events and completions are raised from Update.
class SkeletonAnimation : public SkeletonDrawable {
public:
    SkeletonAnimation() = default;
    // Loads the data at once; throws AssetError.
    explicit SkeletonAnimation(const std::string& path) { Load(path); }

    void Update() override;

protected:
    Affine SkeletonToLocal() const override { return Affine{}; }
};

} // namespace engine
