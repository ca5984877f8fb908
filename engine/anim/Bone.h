#pragma once
#include <string>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Affine.h"
#include "engine/core/TurnCache.h"
#include "engine/core/Vec2.h"

namespace engine {

// One bone of a posed skeleton: its local transform relative to the parent (x, y,
// rotation in degrees counter-clockwise, scale). The skeleton works out and keeps
// the world transforms (Skeleton::BonePosition, BoneMatrix).
class Bone {
public:
    Bone(const SkeletonData::BoneData& setup, int index) : setup_(setup), index_(index) { SetToSetupPose(); }

    const std::string& Name() const { return setup_.name; }
    int Index() const { return index_; }
    int Parent() const { return setup_.parent; }
    float Length() const { return setup_.length; }
    const SkeletonData::BoneData& Setup() const { return setup_; }

    void SetToSetupPose() {
        x = setup_.x;
        y = setup_.y;
        rotation = setup_.rotation;
        scaleX = setup_.scaleX;
        scaleY = setup_.scaleY;
    }
    Affine LocalMatrix() const { return Affine::TRS({x, y}, Turn(), {scaleX, scaleY}); }

    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;

private:
    // Most bones of a pose keep their rotation from frame to frame.
    PortableMath::SinCos Turn() const { return turn_.Of(rotation); }

    SkeletonData::BoneData setup_;
    int index_;
    mutable TurnCache turn_;
};

} // namespace engine
