#pragma once
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace brawler {

// Tints the skeleton on its object with one colour when the scene starts (a figure
// in silhouette, a dimmed stand-in).
class SetSkeColor : public engine::Component {
public:
    engine::Ref<engine::SkeletonAnimation> skeAni;
    engine::Color startColor = engine::Color::White();

    void Awake() override;
    void Start() override;
};

} // namespace brawler
