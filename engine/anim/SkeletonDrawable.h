#pragma once
#include <memory>
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Drawable.h"

namespace engine {

// What the two skeleton components share: a skeleton and its animation state over
// one skeleton data, advanced and applied once per frame, and drawn through the
// object's transform. Derived classes say how skeleton space maps into the space of
// the object's transform (world units, or canvas pixels for the interface).
class SkeletonDrawable : public Drawable {
public:
    // Loads skeleton data by resource path ("Skeletons/Fighter"); throws AssetError.
    // Colour, mirroring and event listeners survive a reload; the track is cleared and
    // the bones are new (keep bone indices, not Bone pointers, across a reload).
    void Load(const std::string& path);
    void SetData(std::shared_ptr<const SkeletonData> data);
    bool HasState() const { return state.HasData(); }

    // Bone origin in the space of the object's transform (mirroring and the object's
    // transform included). An unknown bone logs an error and gives the object's position.
    Vec2 BoneWorldPosition(const std::string& bone) const;
    Vec2 BoneWorldPosition(int boneIndex) const;

    // Skeleton space to the space of the object's transform.
    Affine SkeletonToWorld() const;

    void Draw(DrawList& list, const Affine& view) const override;

    Skeleton skeleton;
    AnimationState state;

protected:
    SkeletonDrawable() = default;
    // Maps skeleton space to the object's local space.
    virtual Affine SkeletonToLocal() const = 0;
    // Advances the state by dt (0 holds it) and poses the skeleton.
    void Step(float dt);

private:
    // The pose last applied: a figure whose animation time stands still (an ended
    // death, a paused game) keeps its pose without being posed again.
    const void* appliedEntry_ = nullptr;
    const void* appliedAnimation_ = nullptr;
    float appliedTime_ = -1.0f;
};

} // namespace engine
