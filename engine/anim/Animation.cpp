/*
 * Turns keyed timelines into bone and slot values at a given time. The constructor sorts keys and
 * events by time, links the timelines of each bone into a chain and notes which bones turn within
 * bounds. Sampling depends on that sorting, since it finds keys by binary search. Apply walks the
 * whole timeline list, while ApplyBone and ApplyBoneTranslation follow one bone's chain through
 * the same helpers, so both ways write the same values.
 */
#include "engine/anim/Animation.h"

#include <cmath>

#include "engine/anim/Skeleton.h"

namespace engine {
namespace {

// Eased fraction between key i and key i + 1 at time.
template <class Key>
float Fraction(const std::vector<Key>& keys, std::size_t i, float time) {
    const Key& a = keys[i];
    const Key& b = keys[i + 1];
    const float span = b.time - a.time;
    // Sample calls this only strictly between two keys, so t lies between 0 and 1: keys at 1 and 3
    // with time 1.5 give 0.25. The test avoids dividing by a zero span.
    const float t = span > 0.0f ? (time - a.time) / span : 1.0f;
    return a.curve.Evaluate(t);
}

} // namespace

Animation::Animation(std::string name, float duration, std::vector<BoneTimeline> bones,
                     std::vector<SlotTimeline> slots, std::vector<EventKey> events)
    : name_(std::move(name)), duration_(duration), bones_(std::move(bones)), slots_(std::move(slots)),
      events_(std::move(events)) {
    auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
    for (auto& timeline : bones_) {
        // Stable, so keys with equal times keep their given order and KeyAt picks the last of
        // them.
        std::stable_sort(timeline.rotate.begin(), timeline.rotate.end(), byTime);
        std::stable_sort(timeline.translate.begin(), timeline.translate.end(), byTime);
        std::stable_sort(timeline.scale.begin(), timeline.scale.end(), byTime);
    }
    for (auto& timeline : slots_) std::stable_sort(timeline.keys.begin(), timeline.keys.end(), byTime);
    std::stable_sort(events_.begin(), events_.end(), byTime);
    nextTimeline_.assign(bones_.size(), -1);
    std::vector<int> lastTimeline;
    // Timelines for bones 2, 0, 2 give firstTimeline_ {1, -1, 0} and nextTimeline_ {2, -1, -1}:
    // bone 2 runs timeline 0, then timeline 2.
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        if (bones_[i].bone < 0) continue;
        const auto bone = std::size_t(bones_[i].bone);
        if (bone >= firstTimeline_.size()) {
            firstTimeline_.resize(bone + 1, -1);
            lastTimeline.resize(bone + 1, -1);
        }
        (lastTimeline[bone] < 0 ? firstTimeline_[bone] : nextTimeline_[std::size_t(lastTimeline[bone])]) = int(i);
        lastTimeline[bone] = int(i);
    }
    turnsModerate_.assign(firstTimeline_.size(), true);
    for (const BoneTimeline& timeline : bones_)
        if (timeline.bone >= 0 && !TurnStaysModerate(timeline)) turnsModerate_[std::size_t(timeline.bone)] = false;
}

bool Animation::TurnStaysModerate(const BoneTimeline& timeline) {
    // A sample is a key value plus the gap to the next one times an eased fraction:
    // at most 1e4 + 2e4 * 1e3 degrees, with the set-up rotation far below kModerateTurn.
    static_assert(1e4f + 2e4f * 1e3f + kModerateSetupTurn < kModerateTurn);
    // A NaN value fails the <= test, so only the time needs isfinite.
    return std::all_of(timeline.rotate.begin(), timeline.rotate.end(), [](const FloatKey& key) {
        return std::isfinite(key.time) && std::fabs(key.value) <= 1e4f && key.curve.EasesWithin(1e3f);
    });
}

float Animation::Sample(const std::vector<FloatKey>& keys, float time) {
    const std::size_t i = KeyAt(keys, time);
    // Up to the first key and from the last key on there is no pair to blend. keys must not be
    // empty, which the callers here test first.
    if (i + 1 >= keys.size() || time <= keys[i].time) return keys[i].value;
    const float f = Fraction(keys, i, time);
    return keys[i].value + (keys[i + 1].value - keys[i].value) * f;
}

Vec2 Animation::Sample(const std::vector<PairKey>& keys, float time) {
    const std::size_t i = KeyAt(keys, time);
    if (i + 1 >= keys.size() || time <= keys[i].time) return keys[i].value;
    const float f = Fraction(keys, i, time);
    return Vec2::Lerp(keys[i].value, keys[i + 1].value, f);
}

// Channels are set from the set-up pose, not added to the bone's current values, so applying a
// time twice gives the same pose, and a later timeline of the same bone replaces the channels it
// has keys for.
void Animation::ApplyTimeline(const BoneTimeline& timeline, Bone& bone, float time) {
    const auto& setup = bone.Setup();
    if (!timeline.rotate.empty()) bone.rotation = setup.rotation + Sample(timeline.rotate, time);
    ApplyTranslation(timeline, bone, time);
    if (!timeline.scale.empty()) {
        const Vec2 factor = Sample(timeline.scale, time);
        bone.scaleX = setup.scaleX * factor.x;
        bone.scaleY = setup.scaleY * factor.y;
    }
}

void Animation::ApplyTranslation(const BoneTimeline& timeline, Bone& bone, float time) {
    if (timeline.translate.empty()) return;
    const Vec2 offset = Sample(timeline.translate, time);
    bone.x = bone.Setup().x + offset.x;
    bone.y = bone.Setup().y + offset.y;
}

void Animation::Apply(Skeleton& skeleton, float time) const {
    auto& bones = skeleton.Bones();
    for (const BoneTimeline& timeline : bones_) ApplyTimeline(timeline, bones[std::size_t(timeline.bone)], time);
    ApplySlots(time, [&skeleton](int slot, int attachment) { skeleton.ShowAttachment(slot, attachment); });
}

void Animation::ApplyBone(Bone& bone, int index, float time) const {
    ForBoneTimelines(index, [&](const BoneTimeline& timeline) { ApplyTimeline(timeline, bone, time); });
}

void Animation::ApplyBoneTranslation(Bone& bone, int index, float time) const {
    ForBoneTimelines(index, [&](const BoneTimeline& timeline) { ApplyTranslation(timeline, bone, time); });
}

} // namespace engine
