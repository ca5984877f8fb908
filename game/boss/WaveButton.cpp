/*
 * Switches an arrow's sprite and scale to match its state; without an Image on the object the
 * sprite change is skipped and the scaling still runs.
 */
#include "game/boss/WaveButton.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace brawler {

void WaveButton::Awake() { mImage = gameObject().Get<engine::Image>(); }

void WaveButton::Show(const std::string& sprite) const {
    if (mImage) mImage->SetSprite(sprite);
}

void WaveButton::SetType(WaveButtonType type) {
    Type = type;
    switch (type) {
        case WaveButtonType::Normal: Show(normalSprite); break;
        case WaveButtonType::Correct:
            Show(correctSprite);
            // Two yoyo loops grow the arrow to 1.1 and bring it back, 0.1 s each way.
            engine::Tweens::Scale(gameObject(), PULSE_SCALE, PULSE_TIME).SetLoops(2, engine::LoopType::Yoyo);
            break;
        case WaveButtonType::Fail:
            engine::Tweens::Scale(gameObject(), PULSE_SCALE, PULSE_TIME);
            Show(failSprite);
            break;
        // Keeps whatever sprite is on show.
        case WaveButtonType::None: break;
    }
}

} // namespace brawler
