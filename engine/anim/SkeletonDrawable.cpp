/*
 * Ties a skeleton to its animation state and places both in the world. SetData gives both halves
 * the same data, Step advances the state and poses the skeleton from it, and Draw and the bone
 * queries read whatever pose was applied last.
 */
#include "engine/anim/SkeletonDrawable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

void SkeletonDrawable::Load(const std::string& path) {
    SetData(SkeletonData::Load(path));
}

void SkeletonDrawable::SetData(std::shared_ptr<const SkeletonData> data) {
    // Saved first because assigning the new Skeleton overwrites them. The state takes the data
    // last, since the move leaves the parameter empty.
    const Color color = skeleton.color;
    const bool flipX = skeleton.flipX;
    skeleton = Skeleton(data);
    skeleton.color = color;
    skeleton.flipX = flipX;
    state.SetData(std::move(data));
}

Affine SkeletonDrawable::SkeletonToWorld() const {
    // The right-hand factor applies first: with SkeletonGraphic's 40 pixels per unit, skeleton
    // point (1, 2) becomes (40, -80) before the object's transform.
    return transform().WorldMatrix() * SkeletonToLocal();
}

Vec2 SkeletonDrawable::BoneWorldPosition(const std::string& bone) const {
    const int index = skeleton.FindBoneIndex(bone);
    if (index < 0) {
        Log::Error("Bone not found: \"" + bone + "\" on " + gameObject().Name());
        return transform().position();
    }
    return BoneWorldPosition(index);
}

Vec2 SkeletonDrawable::BoneWorldPosition(int boneIndex) const {
    if (boneIndex < 0 || std::size_t(boneIndex) >= skeleton.BoneCount()) return transform().position();
    return SkeletonToWorld().Apply(skeleton.BonePosition(boneIndex));
}

void SkeletonDrawable::Draw(DrawList& list, const Affine& view) const {
    skeleton.Draw(list, view * SkeletonToWorld());
}

void SkeletonDrawable::Step(float dt) {
    if (!HasState()) return;
    state.Update(dt);
    const TrackEntry* entry = state.Current();
    if (entry) {
        const float time = entry->AnimationTime();
        // All three must match, as a new entry may reuse a freed one's address. The stored
        // pointers are only compared, never dereferenced.
        if (entry == appliedEntry_ && &entry->animation() == appliedAnimation_ && time == appliedTime_) return;
        appliedEntry_ = entry;
        appliedAnimation_ = &entry->animation();
        appliedTime_ = time;
    } else {
        appliedEntry_ = nullptr;
        appliedAnimation_ = nullptr;
        appliedTime_ = -1.0f;
    }
    state.Apply(skeleton);
}

} // namespace engine
