#pragma once
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/PerProcess.h"
#include "engine/core/Ref.h"

namespace brawler {

// Dresses the fighter of a level, an endless run or a duel in the current skin when
// its scene starts; the skin stays for the whole scene.
class PlayerSkin : public engine::Component {
    // What the class keeps for the whole run; its handles below name its members.
    struct State {
        engine::Ref<PlayerSkin> Instance;
    };

public:
    static constexpr engine::PerProcess<&State::Instance> Instance{};
    engine::Ref<engine::SkeletonAnimation> skeAni;

    void Awake() override;
    void Start() override;

    // A skin the skeleton does not have is logged and leaves the look as it was.
    void SetSkin(const std::string& skinName);
};

} // namespace brawler
