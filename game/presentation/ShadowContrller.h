#pragma once
#include <string>

#include "engine/anim/SkeletonDrawable.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace brawler {

// Keeps a ground shadow under a skeleton: after a short delay (the figure drops in
// first) the shadow shows and follows one bone along x, staying on the street.
class ShadowContrller : public engine::Component {
public:
    std::string shadowBone = "body";
    engine::Ref<engine::GameObject> shadowGo;
    engine::Ref<engine::SkeletonDrawable> skeAni;
    float shadowAppearTime = 0.35f;
    float shadowCount = 0.0f;

    void Awake() override;
    void Update() override;

private:
    void Follow();
};

} // namespace brawler
