/*
 * Begin zeroes the elapsed time and shows the object, Update turns that time into a step, and
 * ShowStep draws the number. Cancel leaves the time scale to its caller.
 */
#include "game/ui/ResumeCountdown.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace brawler {

void ResumeCountdown::Begin() {
    engine::Time::SetTimeScale(0.0f);
    elapsed_ = 0.0f;
    running_ = true;
    gameObject().SetActive(true);
    ShowStep(kCount);
}

void ResumeCountdown::Cancel() {
    running_ = false;
    gameObject().SetActive(false);
}

void ResumeCountdown::Update() {
    if (!running_) return;
    elapsed_ += engine::Time::UnscaledDeltaTime();
    // At 0.7 s the step is 1 and the label reads 3 - 1 = 2; at 1.5 s step 3 ends the count.
    const int step = int(elapsed_ / kStepSeconds);
    if (step >= kCount) {
        running_ = false;
        gameObject().SetActive(false);
        engine::Time::SetTimeScale(1.0f);
        return;
    }
    ShowStep(kCount - step);
}

void ResumeCountdown::ShowStep(int number) const {
    if (!label) return;
    label->text = std::to_string(number);
    // Each number lands big and settles, read at a glance.
    const float into = elapsed_ / kStepSeconds - float(int(elapsed_ / kStepSeconds));
    // The scale falls from 1.5 through 1.125 at mid-step towards 1.
    const float s = 1.0f + 0.5f * (1.0f - into) * (1.0f - into);
    label->gameObject().transform().localScale = {s, s};
}

} // namespace brawler
