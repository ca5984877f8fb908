#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Bone.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Affine.h"
#include "engine/core/Color.h"

namespace engine {

class DrawList;

// A posed instance of shared skeleton data: bone local transforms, world transforms
// worked out parents first, the attachment each slot shows, the active skin, an
// overall tint and a horizontal mirror. An animation's pose and the world transforms
// are worked out when first read, a bone at a time: a figure nobody draws costs only
// the bones something asks about (a hip for the distance to an enemy) and their
// parents. Skeleton space is the figure's own (world units, y up, facing left
// unmirrored); flipX mirrors it about x = 0 and is applied when bone positions are
// read and when drawing, so flipping needs no recomputation. Bone pointers stay
// valid for the skeleton's lifetime.
class Skeleton {
public:
    Skeleton() = default;
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    bool Valid() const { return data_ != nullptr; }
    const SkeletonData* Data() const { return data_.get(); }
    const std::shared_ptr<const SkeletonData>& SharedData() const { return data_; }

    // Multiplies every attachment colour; alpha 0 draws nothing.
    Color color = Color::White();
    bool flipX = false;
    void SetAlpha(float alpha) { color.a = alpha; }
    float Alpha() const { return color.a; }

    // Handing out bones to change marks the world transforms for recomputing.
    std::vector<Bone>& Bones() {
        Settle();
        InvalidateWorldTransform();
        return bones_;
    }
    const std::vector<Bone>& Bones() const {
        PoseBones();
        return bones_;
    }
    std::size_t BoneCount() const { return bones_.size(); }
    // Null (or -1) when there is no bone of that name.
    Bone* FindBone(const std::string& name);
    const Bone* FindBone(const std::string& name) const;
    int FindBoneIndex(const std::string& name) const;
    // Bone origin in skeleton space (mirrored when flipX), and through an owner
    // transform that maps skeleton space to the world.
    Vec2 BonePosition(const Bone& bone) const;
    Vec2 BonePosition(int index) const { return BonePosition(bones_[std::size_t(index)]); }
    Vec2 BoneWorldPosition(const Bone& bone, const Affine& owner) const { return owner.Apply(BonePosition(bone)); }
    // The bone's full transform in skeleton space, mirror included.
    Affine BoneMatrix(const Bone& bone) const { return Mirror() * World(bone.Index()); }

    // The animation at a time over the set-up pose: bones and slots it does not key
    // show the set-up pose (slot attachment overrides kept). Exactly what
    // SetToSetupPose and then animation.Apply(*this, time) give, worked out as read.
    void Pose(const Animation& animation, float time);

    // Bones and slots back to the set-up pose (slot attachment overrides kept), world updated.
    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();
    // Recomputes every bone's world transform from the local ones, parents first.
    void UpdateWorldTransform() const;
    // The local transforms changed: world transforms are recomputed when next read.
    void InvalidateWorldTransform() { ++pose_; }

    // Shows a skin; "" returns to the default skin alone. Throws std::invalid_argument
    // naming the skin when the data has none of that name.
    void SetSkin(const std::string& name);
    const std::string& SkinName() const;

    // Per-slot override of the set-up attachment (the weapon in the hand): shown at once
    // and kept through set-up poses; "" shows nothing. Logs an error and returns false
    // for an unknown slot or an attachment neither the skin nor "default" has.
    bool SetAttachment(const std::string& slot, const std::string& attachment);
    // Drops the override: the slot shows its authored set-up attachment again.
    void ResetAttachment(const std::string& slot);
    int FindSlotIndex(const std::string& name) const;
    std::size_t SlotCount() const { return slots_.size(); }
    const Attachment* SlotAttachment(int slot) const;
    const std::string& SlotAttachmentName(int slot) const;
    // Shows an attachment by name id (-1: nothing) until the next set-up pose; used by
    // attachment timelines.
    void ShowAttachment(int slot, int nameId);

    // Draws the slots in order: first every outline, then every fill, so the figure
    // reads as one outlined shape. toCanvas maps skeleton space to canvas pixels.
    void Draw(DrawList& list, const Affine& toCanvas) const;

private:
    struct SlotState {
        int setup = -1;  // name id shown by the set-up pose (the override when one is set)
        int shown = -1;  // name id shown now
        const Attachment* attachment = nullptr; // resolved for shown under the active skin
    };
    // The bits of a bone's local fields, as a root's world transform was made from them.
    struct LocalFields {
        LocalFields() = default;
        explicit LocalFields(const Bone& bone);
        bool Made(const Bone& bone) const;
        std::array<std::uint32_t, 5> bits{};
        bool made = false;
    };
    Affine Mirror() const { return flipX ? Affine::ScaleBy({-1.0f, 1.0f}) : Affine{}; }
    // A bone's world transform in pose space (before the mirror), brought up to date.
    const Affine& World(int bone) const;
    // The translation of World(bone), worked out from the parent's world transform and
    // the bone's own x and y alone where its turn and scale cannot change it.
    Vec2 Origin(int bone) const;
    // Brings bone i's x and y up to the pending pose; true when its rotation is
    // certainly moderate (Animation::TurnsModerate), so that the translation of its
    // local matrix is its x and y.
    bool PlaceBone(std::size_t i) const;
    void Resolve(std::size_t slot) const;
    void Show(int slot, int nameId) const;
    // Bring bone i, every bone, or the slots up to the pending pose.
    void PoseBone(std::size_t i) const;
    void PoseBones() const;
    void PoseSlots() const;
    // The pending pose applied in full: before anything changes bones or slots
    // from outside, so changes land on the pose as they always did.
    void Settle();

    std::shared_ptr<const SkeletonData> data_;
    // Local transforms and slots are a cache of the pending pose as much as state of
    // their own: const reads bring the part they read up to date.
    mutable std::vector<Bone> bones_;
    // The pose waiting to be worked out (null: none); bone i has it once
    // posed_[i] == posing_, the slots once slotsPosed_.
    const Animation* pending_ = nullptr;
    float pendingTime_ = 0.0f;
    std::uint32_t posing_ = 0;
    mutable std::vector<std::uint32_t> posed_;
    // Bone i's x and y have the pending pose once placed_[i] == posing_.
    mutable std::vector<std::uint32_t> placed_;
    mutable bool slotsPosed_ = true;
    // A cache of what the local transforms give, worked out on demand from const
    // reads: bone i's entry is current while worldPose_[i] == pose_, so reading one
    // bone (a hip for the shadow) works out only its chain of parents.
    mutable std::vector<Affine> world_;
    mutable std::vector<std::uint32_t> worldPose_;
    // Origins read without the whole world transform, current while originPose_[i] == pose_.
    mutable std::vector<Vec2> origin_;
    mutable std::vector<std::uint32_t> originPose_;
    // What each root bone's kept world transform was made from (unused for the others).
    mutable std::vector<LocalFields> rootFrom_;
    std::uint32_t pose_ = 1;
    mutable std::vector<SlotState> slots_;
    int skin_ = -1;
    mutable std::vector<Vec2> scratch_; // transformed points while drawing
};

} // namespace engine
