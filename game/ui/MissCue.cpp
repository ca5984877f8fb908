/*
 * Shows the label beside the fighter at each miss, with one tween raising it and another fading it
 * out. Awake hides the label, and the end of the fade hides it again.
 */
#include "game/ui/MissCue.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/combat/Player.h"

namespace brawler {

void MissCue::Awake() {
    Player::OnMiss.Add(this, &MissCue::Player_OnMiss);
    if (label) label->gameObject().SetActive(false);
}

void MissCue::OnDestroy() { Player::OnMiss.Remove(this, &MissCue::Player_OnMiss); }

void MissCue::Player_OnMiss(int side) { Show(side); }

void MissCue::Show(int side) {
    engine::Text* text = label.Get();
    if (!text) return;
    // Stops the last cue's tweens; its fade would otherwise end during the new cue and hide it
    // early.
    rise_.Kill();
    fade_.Kill();
    engine::GameObject& object = text->gameObject();
    object.SetActive(true);
    // With the default values, side -1 starts at x 520 and side 1 at 760.
    object.transform().localPosition = origin + engine::Vec2{float(side) * sideOffset, 0.0f};
    text->style.color.a = 1.0f;
    text->style.outline.a = 1.0f;
    const engine::Ref<engine::Text> ref(text);
    rise_ = engine::Tweens::LocalMoveY(object, origin.y - kRise, kSeconds).SetTarget(object);
    // The fade waits 0.3 s and takes 0.2 s, so it ends together with the 0.5 s rise.
    fade_ = engine::Tweens::Fade([ref] { return ref ? ref->style.color.a : 0.0f; },
                                 [ref](float a) {
                                     if (!ref) return;
                                     ref->style.color.a = a;
                                     ref->style.outline.a = a;
                                 },
                                 0.0f, kSeconds * 0.4f)
                .SetDelay(kSeconds * 0.6f)
                .SetTarget(object)
                .OnComplete([ref] {
                    if (ref) ref->gameObject().SetActive(false);
                });
}

} // namespace brawler
