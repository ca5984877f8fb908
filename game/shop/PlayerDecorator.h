#pragma once
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace brawler {

class PlayerAnimation;

// A fighter figure that only stands and looks the part (the main menu's): when its
// scene starts it wears the current skin, shows its shadow and loops aniName.
class PlayerDecorator : public engine::Component {
public:
    engine::Ref<engine::SkeletonAnimation> playerSkeAni;
    std::string aniName;
    engine::Ref<PlayerAnimation> playerAni;
    engine::Ref<engine::GameObject> shadow;

    void Start() override;

    void SetSkin() const;
    void SetAnimation(const std::string& animation, bool isLoop) const;
};

} // namespace brawler
