/*
 * Awake collects the images and puts the dialog in its start state; OnEnable then tweens from
 * whatever state it finds. The scale tween of the content decides when a showing is complete, and
 * ShowComplete announces it.
 */
#include "game/ui/DialogAppearEffect.h"

#include "engine/tween/Tweens.h"

namespace brawler {
namespace {

engine::Tween FadeAlpha(engine::Image& image, float to, float duration) {
    // The closures hold a Ref and test it at each step, so a fade that outlasts its image does
    // nothing.
    engine::Ref<engine::Image> ref(image);
    return engine::Tweens::Fade([ref] { return ref ? ref->color.a : 0.0f; },
                                [ref](float a) {
                                    if (ref) ref->color.a = a;
                                },
                                to, duration)
        .SetTarget(image)
        .SetUnscaled();
}

} // namespace

void DialogAppearEffect::Awake() {
    CollectImages();
    for (const auto& image : images)
        if (image) image->color = engine::Color::White().WithAlpha(0.0f);
    if (content) content->transform().localScale = {StartSize, StartSize};
    if (lightGo) lightGo->SetActive(false);
}

void DialogAppearEffect::CollectImages() {
    std::vector<engine::Image*> found;
    gameObject().GetAllInChildren<engine::Image>(found, false);
    images.clear();
    for (engine::Image* image : found)
        if (image->enabled()) images.emplace_back(image);
}

void DialogAppearEffect::OnEnable() {
    shown_ = false;
    for (const auto& image : images)
        if (image) FadeAlpha(*image, 1.0f, scaleDuaration);
    // Started after the images' fades, so it decides the backdrop's alpha when the
    // backdrop is one of them.
    if (blackScreen) FadeAlpha(*blackScreen, BLACK_SCREEN_ALPHA, scaleDuaration);
    // With no content there is no scale tween to wait for, so the showing counts as complete at
    // once, even if the fades have only begun.
    if (!content) {
        ShowComplete();
        return;
    }
    engine::Tweens::Scale(*content, 1.0f, scaleDuaration)
        .SetEase(engine::kDefaultEase)
        .SetUnscaled()
        .SetTarget(*this)
        .OnComplete([this] { ShowComplete(); });
}

void DialogAppearEffect::ShowComplete() {
    // Set before the event, so a handler that asks Shown() already gets true.
    shown_ = true;
    OnShowComplete.Invoke();
}

} // namespace brawler
