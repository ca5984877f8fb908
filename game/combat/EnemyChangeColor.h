#pragma once
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace brawler {

// A death look for editor-bound events: the figure turns black, lies 3 s and fades
// out over 1 s. The object itself stays.
class EnemyChangeColor : public engine::Component {
public:
    engine::Ref<engine::SkeletonAnimation> skeAni;

    void DeadWithColor();

    void Awake() override;

private:
    engine::Routine BlackenAndFade();
};

} // namespace brawler
