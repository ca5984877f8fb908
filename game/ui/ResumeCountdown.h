#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace brawler {

// The count of 3-2-1 between a pause dialog's resume and the fight running again, so
// that a player finds the fighter before anything moves. Game time stays stopped
// (time scale 0) while it counts on unscaled time; at its end the time scale is 1.
// Cancel stops it where it is (the game was paused again).
class ResumeCountdown : public engine::Component {
public:
    static constexpr int kCount = 3;
    static constexpr float kStepSeconds = 0.5f;

    engine::Ref<engine::Text> label;

    void Begin();
    void Cancel();
    bool Running() const { return running_; }
    void Update() override;

private:
    void ShowStep(int number) const;

    float elapsed_ = 0.0f;
    bool running_ = false;
};

} // namespace brawler
