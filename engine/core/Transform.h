#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Affine.h"
#include "engine/core/FloatBits.h"
#include "engine/core/TurnCache.h"
#include "engine/core/Vec2.h"

namespace engine {

class GameObject;

// Position, rotation (degrees, counter-clockwise in world space) and scale of an
// object relative to its parent. World objects use world units (y up); objects
// under a Canvas use canvas pixels (y down).
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    Vec2 localPosition;
    float localRotation = 0.0f;
    Vec2 localScale{1.0f, 1.0f};

    GameObject& gameObject() const { return *owner_; }
    Transform* Parent() const { return parent_; }

    // Worked out again only when the position, rotation or scale changed since.
    const Affine& LocalMatrix() const {
        if (!LocalStands()) MakeLocal();
        return local_;
    }
    // Worked out again only when this transform or one of its parents changed since,
    // or it moved to another parent.
    Affine WorldMatrix() const { return KeptWorld(); }
    // World position.
    Vec2 position() const { return parent_ ? parent_->KeptWorld().Apply(localPosition) : localPosition; }
    // Keeps the parent relation.
    void SetPosition(Vec2 world) {
        if (parent_) PlaceUnder(parent_->KeptWorld(), world);
        else localPosition = world;
    }
    // SetPosition({x, position().y}) and SetPosition(position() + by), reading the
    // parent's matrix once (a shadow following a hip, a strip moving with the camera).
    void SetWorldX(float x);
    void MoveBy(Vec2 by);
    float WorldRotation() const;
    Vec2 LossyScale() const;

private:
    friend class GameObject;
    friend class World;
    // Most transforms read are at the top of their chain and stand still.
    const Affine& KeptWorld() const {
        if (!parent_ && worldMade_ && LocalStands()) return world_;
        return MakeWorld();
    }
    const Affine& MakeWorld() const;
    // Sets the local position that the parent's world matrix m takes to world.
    void PlaceUnder(const Affine& m, Vec2 world);
    // The object's parent was switched: the kept world matrix was made under another.
    void Reparented(Transform* parent) {
        parent_ = parent;
        worldMade_ = false;
    }
    void Made(const Affine& world, std::uint64_t parentChanges) const;
    // The same bits as the local matrix was made from: the same matrix, whatever the
    // values (a NaN too). Cheaper than comparing them as numbers, which MakeLocal does.
    bool LocalStands() const {
        return localMade_ && BitsOf<std::uint64_t>(localPosition) == BitsOf<std::uint64_t>(madeFromPosition_) &&
               FloatBits(localRotation) == FloatBits(madeFromRotation_) &&
               BitsOf<std::uint64_t>(localScale) == BitsOf<std::uint64_t>(madeFromScale_);
    }
    void MakeLocal() const;

    GameObject* owner_;
    Transform* parent_ = nullptr;  // the owner's parent's, kept by the owner
    // The local matrix and the values it was made from.
    mutable Affine local_;
    mutable Vec2 madeFromPosition_;
    mutable float madeFromRotation_ = 0.0f;
    mutable Vec2 madeFromScale_;
    mutable bool localMade_ = false;
    // Kept while only the position moves.
    mutable TurnCache turn_;
    // The world matrix, made from local_ and the parent's world matrix as it stood at
    // change madeFromParent_ of the parent's; changes_ counts this one's changes so
    // that the children can tell. Compared, not pushed down: the fields are public.
    mutable Affine world_;
    mutable std::uint64_t changes_ = 0;
    mutable std::uint64_t madeFromParent_ = 0;
    mutable bool worldMade_ = false;
};

} // namespace engine
