/*
 * Answers a refused press with a line of text and a shake of the pressed control. Answer sets the
 * text, the hiding time and the shake; Update hides the line when its time is up. Switching the
 * object off by any route ends the shake and puts the control back.
 */
#include "game/widgets/FlashNote.h"

#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

namespace brawler {

void FlashNote::Answer(const std::string& reason, engine::GameObject* pressed) {
    if (label) label->SetText(reason);
    gameObject().SetActive(true);
    // Another answer while the line is up starts the full time again.
    hideAt_ = engine::Time::UnscaledNow() + SHOW_SECONDS;
    if (pressed) Shake(*pressed);
}

void FlashNote::Hide() { gameObject().SetActive(false); }

std::string FlashNote::Reason() const { return label ? label->text : std::string(); }

void FlashNote::Update() {
    if (engine::Time::UnscaledNow() >= hideAt_) Hide();
}

void FlashNote::OnDisable() { StopShake(); }

// A few quick swings either side that die away; a second press restarts them from
// where the control rests, so shakes never add up into a drift.
void FlashNote::Shake(engine::GameObject& pressed) {
    // Must come before the position is read, or a swing in progress would be taken for the resting
    // place.
    StopShake();
    shaken_ = pressed;
    shakenRestX_ = pressed.transform().localPosition.x;
    const engine::Ref<engine::GameObject> target(pressed);
    const float restX = shakenRestX_;
    shake_ = engine::Tweens::Float(0.0f, 1.0f, SHAKE_SECONDS,
                                   [target, restX](float t) {
                                       // The control may be destroyed while it shakes.
                                       if (!target) return;
                                       // Three full swings; the first peak, at t = 1/12, reaches
                                       // 12 * 11/12 = 11 pixels.
                                       const float swing = std::sin(t * 6.0f * std::numbers::pi_v<float>);
                                       target->transform().localPosition.x = restX + SHAKE_PIXELS * swing * (1.0f - t);
                                   })
                 .SetUnscaled();
    shake_.SetTarget(pressed);
}

void FlashNote::StopShake() {
    // Killed before the position is restored, so the tween cannot move the control again.
    shake_.Kill();
    if (engine::GameObject* o = shaken_.Get()) o->transform().localPosition.x = shakenRestX_;
    shaken_.Reset();
}

} // namespace brawler
