#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/fx/TrailRibbon.h"
#include "engine/ui/Text.h"

namespace brawler {

// A figure of the gallery: plays its steps in turn, each for a set time, on the
// skeleton of its object, switching skins when a step names one; writes what plays on
// its caption, keeps its shadow under the hip and, for steps with a weapon trail,
// keeps the trail's ends on the trail bones. The list restarts after its last step.
class GalleryFigure : public engine::Component {
public:
    struct Step {
        std::string animation;
        std::string skin;       // empty: keep the skin
        std::string after;      // looping animation queued after a one-shot, or empty
        bool loop = false;
        bool trail = false;
        float seconds = 1.0f;
        std::string caption;
    };

    std::vector<Step> steps;
    std::string hipBone = "body";
    std::string trailBaseBone = "weapon_base";
    std::string trailTipBone = "weapon_tip";
    float streetY = 0.0f;
    engine::Ref<engine::Text> caption;
    engine::Ref<engine::GameObject> shadow;
    engine::Ref<engine::TrailRibbon> trail;

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    std::size_t CurrentStep() const { return index_; }

private:
    void Begin(std::size_t index);

    engine::Ref<engine::SkeletonAnimation> skeleton_;
    std::size_t index_ = 0;
    float elapsed_ = 0.0f;
};

} // namespace brawler
