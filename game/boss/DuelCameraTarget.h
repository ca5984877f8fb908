#pragma once
#include "engine/core/Component.h"

namespace brawler {

// Frames a duel: while its boss is on the street the camera centres between the
// fighter and the boss along x (the fighter alone keeps the height). The pull ramps
// in and out so that the camera glides rather than jumps.
class DuelCameraTarget : public engine::Component {
public:
    float influenceX = 1.0f;
    float rampTime = 0.8f;

    void OnEnable() override;
    void OnDisable() override;

private:
    bool added_ = false;
};

} // namespace brawler
