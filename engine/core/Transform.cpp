#include "engine/core/Transform.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

void Transform::MakeLocal() const {
    // Compared as values: the fields are public and set from anywhere. A value equal
    // in another form (-0 for 0) keeps the matrix made before. The rotation's sine
    // and cosine are what this saves, for objects that do not move every frame.
    if (localMade_ && localPosition == madeFromPosition_ && localRotation == madeFromRotation_ &&
        localScale == madeFromScale_)
        return;
    local_ = Affine::TRS(localPosition, turn_.Of(localRotation), localScale);
    madeFromPosition_ = localPosition;
    madeFromRotation_ = localRotation;
    madeFromScale_ = localScale;
    localMade_ = true;
    worldMade_ = false;
}

const Affine& Transform::MakeWorld() const {
    const Affine& local = LocalMatrix();
    const Transform* parent = Parent();
    if (!parent) {
        if (!worldMade_) Made(local, 0);
        return world_;
    }
    const Affine& above = parent->KeptWorld();
    if (!worldMade_ || madeFromParent_ != parent->changes_) Made(above * local, parent->changes_);
    return world_;
}

void Transform::Made(const Affine& world, std::uint64_t parentChanges) const {
    world_ = world;
    madeFromParent_ = parentChanges;
    worldMade_ = true;
    ++changes_;
}

void Transform::SetWorldX(float x) {
    if (!parent_) {
        localPosition.x = x;
        return;
    }
    const Affine& above = parent_->KeptWorld();
    PlaceUnder(above, {x, above.Apply(localPosition).y});
}

void Transform::MoveBy(Vec2 by) {
    if (!parent_) {
        localPosition = localPosition + by;
        return;
    }
    const Affine& above = parent_->KeptWorld();
    PlaceUnder(above, above.Apply(localPosition) + by);
}

void Transform::PlaceUnder(const Affine& m, Vec2 world) {
    // Invert the parent's affine map for this one point.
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
