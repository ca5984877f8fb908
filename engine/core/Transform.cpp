#include "engine/core/Transform.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

Transform* Transform::Parent() const {
    GameObject* p = owner_->Parent();
    return p ? &p->transform() : nullptr;
}

const Affine& Transform::LocalMatrix() const {
    // Compared as values: the fields are public and set from anywhere. The rotation's
    // sine and cosine are what this saves, for objects that do not move every frame.
    if (!(localPosition == madeFromPosition_) || localRotation != madeFromRotation_ || !(localScale == madeFromScale_)) {
        local_ = Affine::TRS(localPosition, turn_.Of(localRotation), localScale);
        madeFromPosition_ = localPosition;
        madeFromRotation_ = localRotation;
        madeFromScale_ = localScale;
    }
    return local_;
}

Affine Transform::WorldMatrix() const {
    const Transform* parent = Parent();
    return parent ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vec2 Transform::position() const {
    const Transform* parent = Parent();
    return parent ? parent->WorldMatrix().Apply(localPosition) : localPosition;
}

void Transform::SetPosition(Vec2 world) {
    const Transform* parent = Parent();
    if (!parent) {
        localPosition = world;
        return;
    }
    // Invert the parent's affine map for this one point.
    const Affine m = parent->WorldMatrix();
    const float det = m.a * m.d - m.b * m.c;
    if (std::fabs(det) < 1e-12f) return;
    const Vec2 q = world - Vec2{m.tx, m.ty};
    localPosition = {(m.d * q.x - m.c * q.y) / det, (-m.b * q.x + m.a * q.y) / det};
}

float Transform::WorldRotation() const {
    const Transform* parent = Parent();
    return (parent ? parent->WorldRotation() : 0.0f) + localRotation;
}

Vec2 Transform::LossyScale() const {
    const Transform* parent = Parent();
    const Vec2 ps = parent ? parent->LossyScale() : Vec2{1, 1};
    return {ps.x * localScale.x, ps.y * localScale.y};
}

} // namespace engine
