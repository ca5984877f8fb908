/*
 * Blackens the figure at once, then a routine waits and hands the fade to a tween. DeadWithColor
 * does nothing if Awake found no skeleton on the object.
 */
#include "game/combat/EnemyChangeColor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace brawler {

void EnemyChangeColor::Awake() { skeAni = gameObject().Get<engine::SkeletonAnimation>(); }

void EnemyChangeColor::DeadWithColor() {
    if (!skeAni) return;
    skeAni->skeleton.color = engine::Color::Black();
    StartRoutine(BlackenAndFade());
}

engine::Routine EnemyChangeColor::BlackenAndFade() {
    co_await engine::WaitSeconds{3.0f};
    if (!skeAni) co_return;
    // The lambdas hold their own reference, so the tween does not reach through this component.
    const engine::Ref<engine::SkeletonAnimation> figure = skeAni;
    engine::Tweens::Fade([figure] { return figure ? figure->skeleton.Alpha() : 0.0f; },
                         [figure](float a) {
                             if (figure) figure->skeleton.SetAlpha(a);
                         },
                         0.0f, 1.0f)
        .SetTarget(figure);
}

} // namespace brawler
