#pragma once
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Color.h"
#include "engine/core/Drawable.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"

namespace brawler {

// A flat ellipse on the street, centred on its object: the shadow under a figure,
// or the reach mark under an enemy. An optional rim is drawn around it, and a halo
// around that while the fill is bright. When
// fadeWith is set the ellipse fades together with that figure.
class GroundEllipse : public engine::Drawable {
public:
    engine::Vec2 radii{1.0f, 0.25f};
    engine::Color color = engine::Color(0.0f, 0.0f, 0.0f, 0.35f);
    engine::Color rim = engine::Color::Clear();
    float rimWidth = 0.0f;
    // A soft halo this much wider, drawn while the fill is bright (a reach mark that
    // says "in reach" shines on the street); 0 for none.
    float halo = 0.0f;
    engine::Ref<engine::SkeletonAnimation> fadeWith;

    void Draw(engine::DrawList& list, const engine::Affine& view) const override;
};

} // namespace brawler
