#include "game/combat/GroundEllipse.h"

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"

namespace brawler {

void GroundEllipse::Draw(engine::DrawList& list, const engine::Affine& view) const {
    const float alpha = fadeWith ? fadeWith->skeleton.Alpha() : 1.0f;
    if (alpha <= 0.0f) return;
    const engine::Affine toCanvas = view * transform().WorldMatrix();
    if (rimWidth > 0.0f && rim.a > 0.0f) {
        const engine::Vec2 outer = radii + engine::Vec2{rimWidth, rimWidth};
        list.SetTransform(toCanvas * engine::Affine::ScaleBy(outer));
        list.Circle({}, 1.0f, rim.WithAlpha(rim.a * alpha));
    }
    list.SetTransform(toCanvas * engine::Affine::ScaleBy(radii));
    list.Circle({}, 1.0f, color.WithAlpha(color.a * alpha));
}

} // namespace brawler
