/*
 * Plays a list of steps on a skeleton and lets a shadow and a weapon trail follow its bones. Start
 * begins the first step, Update counts time and moves on, and LateUpdate places the followers. The
 * list has to be filled before Start, because Update does not begin the step it is already on.
 */
#include "game/scenes/GalleryFigure.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace brawler {

void GalleryFigure::Start() {
    skeleton_ = gameObject().Get<engine::SkeletonAnimation>();
    if (!steps.empty()) Begin(0);
}

void GalleryFigure::Update() {
    if (steps.empty() || !skeleton_) return;
    elapsed_ += engine::Time::DeltaTime();
    // The remainder wraps the list: with 5 steps, index 4 is followed by 0.
    if (elapsed_ >= steps[index_].seconds) Begin((index_ + 1) % steps.size());
}

void GalleryFigure::LateUpdate() {
    engine::SkeletonAnimation* skeleton = skeleton_.Get();
    if (!skeleton) return;
    // Takes just x from the hip, so the shadow stays on the street when the body rises or falls.
    if (engine::GameObject* s = shadow.Get())
        s->transform().SetPosition({skeleton->BoneWorldPosition(hipBone).x, streetY});
    engine::TrailRibbon* ribbon = trail.Get();
    if (!ribbon) return;
    const bool on = !steps.empty() && steps[index_].trail;
    ribbon->use = on;
    ribbon->emit = on;
    if (!on) return;
    if (engine::GameObject* base = ribbon->base.Get())
        base->transform().SetPosition(skeleton->BoneWorldPosition(trailBaseBone));
    if (engine::GameObject* tip = ribbon->tip.Get())
        tip->transform().SetPosition(skeleton->BoneWorldPosition(trailTipBone));
}

void GalleryFigure::Begin(std::size_t index) {
    index_ = index;
    elapsed_ = 0.0f;
    engine::SkeletonAnimation* skeleton = skeleton_.Get();
    if (!skeleton) return;
    const Step& step = steps[index_];
    if (!step.skin.empty()) {
        // A skin that cannot be set is logged, and the step's animation still plays.
        try {
            skeleton->skeleton.SetSkin(step.skin);
        } catch (const std::exception& e) {
            engine::Log::Error(e.what());
        }
    }
    skeleton->state.SetAnimation(step.animation, step.loop);
    if (!step.after.empty()) skeleton->state.AddAnimation(step.after, true);
    if (engine::Text* text = caption.Get()) text->SetText(step.caption.empty() ? step.animation : step.caption);
}

} // namespace brawler
