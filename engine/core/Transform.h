#pragma once
#include <vector>

#include "engine/core/Affine.h"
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

    Affine LocalMatrix() const { return Affine::TRS(localPosition, localRotation, localScale); }
    Affine WorldMatrix() const;
    Vec2 position() const;            // world position
    void SetPosition(Vec2 world);     // keeps the parent relation
    float WorldRotation() const;
    Vec2 LossyScale() const;

private:
    GameObject* owner_;
};

} // namespace engine
