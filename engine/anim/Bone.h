#pragma once
#include <bit>
#include <cstdint>
#include <string>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Affine.h"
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
    // The rotation's sine and cosine, worked out again only when it changed (most
    // bones of a pose keep theirs from frame to frame).
    PortableMath::SinCos Turn() const {
        const std::uint32_t bits = std::bit_cast<std::uint32_t>(rotation);
        if (!turnKnown_ || bits != turnBits_) {
            turn_ = PortableMath::SinCosDegrees(rotation);
            turnBits_ = bits;
            turnKnown_ = true;
        }
        return turn_;
    }

    SkeletonData::BoneData setup_;
    int index_;
    mutable PortableMath::SinCos turn_;
    mutable std::uint32_t turnBits_ = 0;
    mutable bool turnKnown_ = false;
};

} // namespace engine
