#pragma once
#include <string>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Affine.h"
#include "engine/core/Vec2.h"

namespace engine {

// One bone of a posed skeleton: its local transform relative to the parent (x, y,
// rotation in degrees counter-clockwise, scale), and the world transform cached by
// Skeleton::UpdateWorldTransform. That world transform is in pose space: skeleton
// space before the skeleton's horizontal mirroring (Skeleton::BonePosition applies it).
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
    Affine LocalMatrix() const { return Affine::TRS({x, y}, rotation, {scaleX, scaleY}); }
    const Affine& World() const { return world_; }
    // Origin and tip of the bone in pose space.
    Vec2 WorldOrigin() const { return {world_.tx, world_.ty}; }
    Vec2 WorldTip() const { return world_.Apply({setup_.length, 0.0f}); }

    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;

private:
    friend class Skeleton;
    SkeletonData::BoneData setup_;
    int index_;
    Affine world_;
};

} // namespace engine
