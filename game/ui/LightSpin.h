#pragma once
#include "engine/core/Component.h"

namespace brawler {

// Turns its object slowly and for ever, on unscaled time: the light rays behind a
// dialog's title keep turning while the game is paused.
class LightSpin : public engine::Component {
public:
    float degreesPerSecond = 24.0f;

    void Update() override;
};

} // namespace brawler
