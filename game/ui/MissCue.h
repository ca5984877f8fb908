#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace brawler {

// A miss's own cue: a short "MISS" beside the fighter's head on the side that was
// tapped, rising for half a second of game time and fading over its last part, while
// the fighter stands off balance.
class MissCue : public engine::Component {
public:
    static constexpr float kSeconds = 0.5f;
    static constexpr float kRise = 60.0f;
    // Canvas point the cue starts from, and how far to the tapped side.
    engine::Vec2 origin{640.0f, 360.0f};
    float sideOffset = 120.0f;
    engine::Ref<engine::Text> label;

    void Awake() override;
    void OnDestroy() override;
    void Show(int side);

private:
    void Player_OnMiss(int side);

    engine::Tween rise_;
    engine::Tween fade_;
};

} // namespace brawler
