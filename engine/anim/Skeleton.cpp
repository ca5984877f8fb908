/*
 * Poses and draws a figure, doing the work only when something is read. Pose stores an animation
 * and a time and raises two counters; const reads compare a bone's stamps with posing_ for its
 * local transform and pose_ for its world transform, and redo just what is stale. Code that edits
 * bones goes through Settle first, so that no pending pose lands on the edit later. Even const
 * reads write these caches, so one skeleton must not be read from several threads at once.
 */
#include "engine/anim/Skeleton.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/FloatBits.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"

namespace engine {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    if (!data_) return;
    const auto& bones = data_->Bones();
    bones_.reserve(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) bones_.emplace_back(bones[i], int(i));
    world_.resize(bones_.size());
    // Stamps start at 0 and pose_ at 1, so no world transform or origin counts as current before
    // it has been worked out.
    worldPose_.assign(bones_.size(), 0);
    posed_.assign(bones_.size(), 0);
    placed_.assign(bones_.size(), 0);
    origin_.resize(bones_.size());
    originPose_.assign(bones_.size(), 0);
    rootFrom_.resize(bones_.size());
    slots_.resize(data_->Slots().size());
    for (std::size_t i = 0; i < slots_.size(); ++i) slots_[i].setup = data_->Slots()[i].attachment;
    SetToSetupPose();
}

Skeleton::LocalFields::LocalFields(const Bone& bone)
    : bits{FloatBits(bone.x), FloatBits(bone.y), FloatBits(bone.rotation), FloatBits(bone.scaleX), FloatBits(bone.scaleY)},
      made(true) {}

bool Skeleton::LocalFields::Made(const Bone& bone) const {
    // Comparing bits keeps -0 and +0 apart and lets a NaN match itself, so a match means the same
    // matrix. made stops an unused entry from matching a bone whose fields are all zero.
    return made && LocalFields(bone).bits == bits;
}

// World transforms are marked stale only at this call. A caller that keeps the pointer, reads a
// world position and then writes again must call InvalidateWorldTransform itself.
Bone* Skeleton::FindBone(const std::string& name) {
    const int i = FindBoneIndex(name);
    if (i < 0) return nullptr;
    Settle();
    InvalidateWorldTransform();
    return &bones_[std::size_t(i)];
}

const Bone* Skeleton::FindBone(const std::string& name) const {
    const int i = FindBoneIndex(name);
    if (i < 0) return nullptr;
    PoseBone(std::size_t(i));
    return &bones_[std::size_t(i)];
}

int Skeleton::FindBoneIndex(const std::string& name) const {
    return data_ ? data_->FindBone(name) : -1;
}

Vec2 Skeleton::BonePosition(const Bone& bone) const {
    const Vec2 origin = Origin(bone.Index());
    return {flipX ? -origin.x : origin.x, origin.y};
}

// Finds the origin without the bone's own turn: a root at (3, 2) turned by 90 degrees with scale 1
// puts a child with x 5, y 0 at (3, 7). The full matrix is made only when PlaceBone cannot vouch
// for the rotation.
Vec2 Skeleton::Origin(int bone) const {
    const auto i = std::size_t(bone);
    if (worldPose_[i] == pose_) return {world_[i].tx, world_[i].ty};
    if (originPose_[i] != pose_) {
        if (!PlaceBone(i)) {
            const Affine& world = World(bone);
            return {world.tx, world.ty};
        }
        // A turn with a finite sine and cosine, and any scale, add only +0 to the
        // translation of the local matrix (Affine::TRS): it is x and y with +0 added.
        const Bone& b = bones_[i];
        const Vec2 local{0.0f + b.x, 0.0f + b.y};
        const int parent = b.Parent();
        origin_[i] = parent < 0 ? local : World(parent).Apply(local);
        originPose_[i] = pose_;
    }
    return origin_[i];
}

// Until the bone is fully posed its rotation field is stale, so the answer then comes from the
// set-up rotation and the animation. The x and y written here do not add up with a later PoseBone,
// which starts over from the set-up pose. A NaN rotation fails the comparison and takes the full
// path.
bool Skeleton::PlaceBone(std::size_t i) const {
    Bone& bone = bones_[i];
    if (!pending_ || posed_[i] == posing_) return std::fabs(bone.rotation) <= Animation::kModerateTurn;
    if (placed_[i] != posing_) {
        placed_[i] = posing_;
        bone.x = bone.Setup().x;
        bone.y = bone.Setup().y;
        pending_->ApplyBoneTranslation(bone, int(i), pendingTime_);
    }
    return std::fabs(bone.Setup().rotation) <= Animation::kModerateSetupTurn && pending_->TurnsModerate(int(i));
}

const Affine& Skeleton::World(int bone) const {
    const auto i = std::size_t(bone);
    if (worldPose_[i] != pose_) {
        PoseBone(i);
        const Bone& bone = bones_[i];
        const int parent = bone.Parent();
        if (parent >= 0) world_[i] = World(parent) * bone.LocalMatrix();
        else if (!rootFrom_[i].Made(bone)) {
            // A root's world transform is its local matrix: the same fields' bits, the
            // same matrix. Most roots stand in the set-up pose.
            world_[i] = bone.LocalMatrix();
            rootFrom_[i] = LocalFields(bone);
        }
        worldPose_[i] = pose_;
    }
    return world_[i];
}

// The animation is kept by address and must stay alive until Settle runs or another Pose replaces
// it. Raising posing_ makes the posed_ and placed_ stamps stale without touching them. An earlier
// pose not yet read is dropped, as each pose starts from the set-up pose.
void Skeleton::Pose(const Animation& animation, float time) {
    pending_ = &animation;
    pendingTime_ = time;
    ++posing_;
    slotsPosed_ = false;
    InvalidateWorldTransform();
}

void Skeleton::PoseBone(std::size_t i) const {
    if (!pending_ || posed_[i] == posing_) return;
    posed_[i] = posing_;
    Bone& bone = bones_[i];
    bone.SetToSetupPose();
    pending_->ApplyBone(bone, int(i), pendingTime_);
}

void Skeleton::PoseBones() const {
    for (std::size_t i = 0; i < bones_.size(); ++i) PoseBone(i);
}

void Skeleton::PoseSlots() const {
    // Only Pose clears slotsPosed_, and Settle calls this before it drops pending_, so pending_ is
    // not null past this line.
    if (slotsPosed_) return;
    slotsPosed_ = true;
    for (std::size_t i = 0; i < slots_.size(); ++i) Show(int(i), slots_[i].setup);
    pending_->ApplySlots(pendingTime_, [this](int slot, int nameId) { Show(slot, nameId); });
}

void Skeleton::Settle() {
    if (!pending_) return;
    PoseBones();
    PoseSlots();
    // Goes last because both steps above read it. World transforms already worked out stay valid,
    // since they came from this same pose.
    pending_ = nullptr;
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
    InvalidateWorldTransform();
}

void Skeleton::SetBonesToSetupPose() {
    // Without this, the next read would put the pending pose back over the reset.
    Settle();
    for (Bone& bone : bones_) bone.SetToSetupPose();
    InvalidateWorldTransform();
}

void Skeleton::SetSlotsToSetupPose() {
    Settle();
    for (std::size_t i = 0; i < slots_.size(); ++i) Show(int(i), slots_[i].setup);
}

void Skeleton::UpdateWorldTransform() const {
    // Bones are stored parents first, so each parent is current before its children.
    for (std::size_t i = 0; i < bones_.size(); ++i) World(int(i));
}

void Skeleton::SetSkin(const std::string& name) {
    if (!data_) throw std::invalid_argument("Skin \"" + name + "\" set on a skeleton without data");
    int skin = -1;
    if (!name.empty()) {
        skin = data_->FindSkin(name);
        if (skin < 0) throw std::invalid_argument("Skin not found: \"" + name + "\" in skeleton " + data_->Name());
    }
    PoseSlots();
    skin_ = skin;
    // Calls Resolve directly because Show can return early when the name is unchanged, and here
    // only the skin behind the name changes.
    for (std::size_t i = 0; i < slots_.size(); ++i) Resolve(i);
}

const std::string& Skeleton::SkinName() const {
    static const std::string none;
    return data_ && skin_ >= 0 ? data_->Skins()[std::size_t(skin_)].name : none;
}

bool Skeleton::SetAttachment(const std::string& slot, const std::string& attachment) {
    const int index = FindSlotIndex(slot);
    if (index < 0) {
        Log::Error("Slot not found: \"" + slot + "\"");
        return false;
    }
    int id = -1;
    if (!attachment.empty()) {
        id = data_->FindAttachmentName(attachment);
        if (data_->ResolveAttachment(skin_, index, id) == nullptr) {
            Log::Error("Attachment not found: \"" + attachment + "\" in slot \"" + slot + "\"");
            return false;
        }
    }
    // The pending pose has to reach the slots first: applied later, an attachment key in it could
    // replace the override just shown.
    PoseSlots();
    slots_[std::size_t(index)].setup = id;
    Show(index, id);
    return true;
}

void Skeleton::ResetAttachment(const std::string& slot) {
    const int index = FindSlotIndex(slot);
    if (index < 0) return;
    PoseSlots();
    slots_[std::size_t(index)].setup = data_->Slots()[std::size_t(index)].attachment;
    Show(index, slots_[std::size_t(index)].setup);
}

int Skeleton::FindSlotIndex(const std::string& name) const {
    return data_ ? data_->FindSlot(name) : -1;
}

const Attachment* Skeleton::SlotAttachment(int slot) const {
    PoseSlots();
    return slots_[std::size_t(slot)].attachment;
}

const std::string& Skeleton::SlotAttachmentName(int slot) const {
    PoseSlots();
    return data_->AttachmentName(slots_[std::size_t(slot)].shown);
}

void Skeleton::ShowAttachment(int slot, int nameId) {
    PoseSlots();
    Show(slot, nameId);
}

void Skeleton::Show(int slot, int nameId) const {
    SlotState& s = slots_[std::size_t(slot)];
    // A name that found no attachment is looked up again each time; a negative id has nothing to
    // find and can stop here.
    if (s.shown == nameId && (s.attachment != nullptr || nameId < 0)) return;
    s.shown = nameId;
    Resolve(std::size_t(slot));
}

void Skeleton::Resolve(std::size_t slot) const {
    SlotState& s = slots_[slot];
    s.attachment = data_->ResolveAttachment(skin_, int(slot), s.shown);
}

void Skeleton::Draw(DrawList& list, const Affine& toCanvas) const {
    if (!data_ || color.a <= 0.0f) return;
    PoseSlots();
    // Points are transformed here, so the list draws them untransformed.
    const Affine saved = list.Transform();
    list.SetTransform(Affine{});
    // Applied from right to left: World takes bone space to skeleton space, then comes the mirror,
    // then the canvas. World is called only for slots that show something, so drawing does not
    // pose bones that neither carry nor lead to a visible one.
    const Affine base = toCanvas * Mirror();
    const auto& slotData = data_->Slots();
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (const Attachment* a = slots_[i].attachment; a && a->HasOutline())
            a->DrawOutline(list, base * World(slotData[i].bone), color, scratch_);
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (const Attachment* a = slots_[i].attachment)
            a->DrawFill(list, base * World(slotData[i].bone), color, scratch_);
    list.SetTransform(saved);
}

} // namespace engine
