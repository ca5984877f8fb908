#pragma once
#include <limits>
#include <vector>

#include "engine/core/Affine.h"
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
    Transform* Parent() const;

    // Worked out again only when the position, rotation or scale changed since.
    const Affine& LocalMatrix() const;
    Affine WorldMatrix() const;
    Vec2 position() const;            // world position
    void SetPosition(Vec2 world);     // keeps the parent relation
    float WorldRotation() const;
    Vec2 LossyScale() const;

private:
    GameObject* owner_;
    // The local matrix and the values it was made from (NaN at first: never equal).
    mutable Affine local_;
    mutable Vec2 madeFromPosition_{std::numeric_limits<float>::quiet_NaN(), 0.0f};
    mutable float madeFromRotation_ = 0.0f;
    mutable Vec2 madeFromScale_;
    // Kept while only the position moves.
    mutable TurnCache turn_;
};

} // namespace engine
