/*
 * Builds tweens by pairing a getter and a setter with a goal value and handing the result to
 * TweenManager. The public factories supply the accessors, and Make wraps them in two closures,
 * begin and apply, that share one channel. begin has to run before apply, because it fills in the
 * end points that apply blends between. Nothing is read or written while a factory runs; all
 * access to the value happens inside those closures.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenState.h"

namespace engine {
namespace {

// One tweened value: where it started, where it goes, and how to read and write it.
template <class V>
struct Channel {
    std::function<V()> get;
    std::function<void(V)> set;
    V target{};
    V from{};
    V to{};
};

// Both closures hold the channel by shared_ptr, so it lives as long as either of them. V needs +,
// - and multiplication by a float, which lets one body serve float and Vec2.
template <class V>
Tween Make(std::function<V()> get, std::function<void(V)> set, V target, float duration) {
    auto channel = std::make_shared<Channel<V>>();
    channel->get = std::move(get);
    channel->set = std::move(set);
    channel->target = target;
    auto begin = [channel](bool relative) {
        // With a current value of 3 and a target of 5, an absolute tween ends at 5 and a relative
        // one at 8.
        channel->from = channel->get();
        channel->to = relative ? channel->from + channel->target : channel->target;
    };
    // A k outside 0 to 1 extrapolates: from 10 to 20, k = 1.1 writes 21.
    auto apply = [channel](float k) {
        // The ends are written exactly, not as from + (to - from) * 1.
        if (k == 0.0f) channel->set(channel->from);
        else if (k == 1.0f) channel->set(channel->to);
        else channel->set(channel->from + (channel->to - channel->from) * k);
    };
    return TweenManager::Add(std::make_shared<TweenState>(duration, std::move(begin), std::move(apply)));
}

// The accessors capture the object's Transform by reference, so they must not run after the object
// is gone. Setting the target ties the tween to that lifetime.
Tween OnObject(GameObject& object, Tween tween) { return tween.SetTarget(object); }

} // namespace

Tween Tweens::Move(GameObject& object, Vec2 to, float duration) {
    Transform& t = object.transform();
    return OnObject(object, Make<Vec2>([&t] { return t.position(); }, [&t](Vec2 p) { t.SetPosition(p); }, to, duration));
}

Tween Tweens::MoveX(GameObject& object, float to, float duration) {
    Transform& t = object.transform();
    // The setter reads y afresh on each write, so a MoveY running at the same time keeps its
    // progress.
    return OnObject(object, Make<float>([&t] { return t.position().x; },
                                        [&t](float x) { t.SetPosition({x, t.position().y}); }, to, duration));
}

Tween Tweens::MoveY(GameObject& object, float to, float duration) {
    Transform& t = object.transform();
    return OnObject(object, Make<float>([&t] { return t.position().y; },
                                        [&t](float y) { t.SetPosition({t.position().x, y}); }, to, duration));
}

Tween Tweens::LocalMove(GameObject& object, Vec2 to, float duration) {
    Transform& t = object.transform();
    return OnObject(object, Make<Vec2>([&t] { return t.localPosition; }, [&t](Vec2 p) { t.localPosition = p; }, to, duration));
}

Tween Tweens::LocalMoveX(GameObject& object, float to, float duration) {
    Transform& t = object.transform();
    return OnObject(object, Make<float>([&t] { return t.localPosition.x; }, [&t](float x) { t.localPosition.x = x; }, to, duration));
}

Tween Tweens::LocalMoveY(GameObject& object, float to, float duration) {
    Transform& t = object.transform();
    return OnObject(object, Make<float>([&t] { return t.localPosition.y; }, [&t](float y) { t.localPosition.y = y; }, to, duration));
}

Tween Tweens::Scale(GameObject& object, Vec2 to, float duration) {
    Transform& t = object.transform();
    return OnObject(object, Make<Vec2>([&t] { return t.localScale; }, [&t](Vec2 s) { t.localScale = s; }, to, duration));
}

// A relative scale adds to each axis and does not multiply: starting at 1, a value of 0.5 ends at
// 1.5.
Tween Tweens::Scale(GameObject& object, float to, float duration) { return Scale(object, Vec2{to, to}, duration); }

Tween Tweens::Rotate(GameObject& object, float degrees, float duration) {
    Transform& t = object.transform();
    return OnObject(object, Make<float>([&t] { return t.localRotation; }, [&t](float r) { t.localRotation = r; }, degrees, duration));
}

Tween Tweens::Value(std::function<float()> get, std::function<void(float)> set, float to, float duration) {
    return Make<float>(std::move(get), std::move(set), to, duration);
}

Tween Tweens::Fade(std::function<float()> get, std::function<void(float)> set, float to, float duration) {
    // Only writes are clamped. If get returns 1.4, the blend still starts at 1.4 and the written
    // alpha stays at 1 until the curve drops below that.
    auto clamped = [set = std::move(set)](float a) { set(std::clamp(a, 0.0f, 1.0f)); };
    return Make<float>(std::move(get), std::move(clamped), to, duration);
}

Tween Tweens::Vector(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float duration) {
    return Make<Vec2>(std::move(get), std::move(set), to, duration);
}

Tween Tweens::Float(float from, float to, float duration, std::function<void(float)> set) {
    // The getter returns the captured start, so begin never looks at the live value. With from 2
    // and to 3, a relative tween ends at 5.
    return Make<float>([from] { return from; }, std::move(set), to, duration);
}

} // namespace engine
