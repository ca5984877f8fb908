#pragma once
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/fx/TrailRibbon.h"

namespace brawler {

// Keeps the weapon-trail ribbon on this object stretched between the two bones the
// current weapon names (TrailPosition1 at the base, TrailPosition2 at the tip), when
// the weapon wants a trail and Use is on. Off() hides it when the fighter dies.
class PlayerWeaponTrail : public engine::Component {
public:
    engine::Ref<engine::GameObject> baseTransfrom;
    engine::Ref<engine::GameObject> tipTransfrom;
    engine::Ref<engine::SkeletonAnimation> skeAni;
    int posBone1 = -1; // bone indices of the fighter's skeleton; -1 while unset
    int posBone2 = -1;
    engine::Ref<engine::GameObject> trailGo;
    bool Use = true;

    void Off();

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::TrailRibbon> ribbon_;
};

} // namespace brawler
