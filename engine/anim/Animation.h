#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/core/Vec2.h"

namespace engine {

class Bone;
class Skeleton;

// One named animation of a skeleton: per-bone rotate/translate/scale timelines,
// per-slot attachment timelines and named events, all resolved to bone and slot
// indices when loaded. Key values are offsets over the set-up pose (rotate adds
// degrees, translate adds units, scale multiplies). Before a timeline's first key
// the bone holds the first key's value; after the last key, the last one. Keys and
// events are sorted by time. Immutable once built.
class Animation {
public:
    struct FloatKey {
        float time = 0;
        float value = 0;
        Curve curve;
    };
    struct PairKey {
        float time = 0;
        Vec2 value;
        Curve curve;
    };
    struct BoneTimeline {
        int bone = 0;
        std::vector<FloatKey> rotate;
        std::vector<PairKey> translate;
        std::vector<PairKey> scale;
    };
    struct AttachmentKey {
        float time = 0;
        int attachment = -1; // attachment name id of the skeleton data; -1 shows nothing
    };
    struct SlotTimeline {
        int slot = 0;
        std::vector<AttachmentKey> keys;
    };
    struct EventKey {
        float time = 0;
        std::string name;
    };

    Animation(std::string name, float duration, std::vector<BoneTimeline> bones,
              std::vector<SlotTimeline> slots, std::vector<EventKey> events);

    const std::string& Name() const { return name_; }
    float Duration() const { return duration_; }
    const std::vector<BoneTimeline>& BoneTimelines() const { return bones_; }
    const std::vector<SlotTimeline>& SlotTimelines() const { return slots_; }
    const std::vector<EventKey>& Events() const { return events_; }

    // Poses the animated bones and slots at a time in [0, Duration()] (the caller
    // wraps or clamps). Bones without a timeline are left as they are.
    void Apply(Skeleton& skeleton, float time) const;
    // What Apply does to one bone (by its index), alone: a figure that is read but
    // not drawn poses only the bones that are read.
    void ApplyBone(Bone& bone, int index, float time) const;
    // What ApplyBone does to the bone's x and y, alone: where only a bone's origin is
    // read (a hip for the shadow), its turn and scale need not be sampled.
    void ApplyBoneTranslation(Bone& bone, int index, float time) const;
    // Whether every rotation this animation gives the bone, over a set-up rotation
    // within kModerateSetupTurn, stays within kModerateTurn degrees: its rotate keys are
    // finite, small and gently eased. Sines and cosines of such turns are finite.
    bool TurnsModerate(int index) const {
        return index < 0 || std::size_t(index) >= turnsModerate_.size() || turnsModerate_[std::size_t(index)];
    }
    static constexpr float kModerateTurn = 1e9f;
    static constexpr float kModerateSetupTurn = 1e6f;
    // What Apply does to the slots alone.
    template <class Show>
    void ApplySlots(float time, Show&& show) const {
        for (const SlotTimeline& timeline : slots_) {
            if (timeline.keys.empty() || time < timeline.keys.front().time) continue;
            show(timeline.slot, timeline.keys[KeyAt(timeline.keys, time)].attachment);
        }
    }

    // Calls fn(event) for every event in (from, to], or [from, to] when includeFrom,
    // in time order; stops early when fn returns false. Returns false if it stopped.
    template <class F>
    bool ForEachEvent(float from, float to, bool includeFrom, F&& fn) const {
        auto it = includeFrom
            ? std::lower_bound(events_.begin(), events_.end(), from, [](const EventKey& e, float t) { return e.time < t; })
            : std::upper_bound(events_.begin(), events_.end(), from, [](float t, const EventKey& e) { return t < e.time; });
        for (; it != events_.end() && it->time <= to; ++it)
            if (!fn(*it)) return false;
        return true;
    }

    static float Sample(const std::vector<FloatKey>& keys, float time);
    static Vec2 Sample(const std::vector<PairKey>& keys, float time);

private:
    // Index of the last key at or before time; 0 when time is before the first key.
    template <class Key>
    static std::size_t KeyAt(const std::vector<Key>& keys, float time) {
        const auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
        return next == keys.begin() ? 0 : std::size_t(next - keys.begin()) - 1;
    }
    // Calls f for each of the bone's timelines (by the bone's index), in the order Apply runs them.
    template <class F>
    void ForBoneTimelines(int index, const F& f) const {
        if (index < 0 || std::size_t(index) >= firstTimeline_.size()) return;
        for (int t = firstTimeline_[std::size_t(index)]; t >= 0; t = nextTimeline_[std::size_t(t)])
            f(bones_[std::size_t(t)]);
    }
    static void ApplyTimeline(const BoneTimeline& timeline, Bone& bone, float time);
    static void ApplyTranslation(const BoneTimeline& timeline, Bone& bone, float time);
    static bool TurnStaysModerate(const BoneTimeline& timeline);

    std::string name_;
    float duration_;
    std::vector<BoneTimeline> bones_;
    std::vector<SlotTimeline> slots_;
    std::vector<EventKey> events_;
    // The timelines of each bone, as a chain through the timeline list (first by bone
    // index, then next by timeline index; -1 ends it), in the order Apply runs them.
    std::vector<int> firstTimeline_;
    std::vector<int> nextTimeline_;
    // By bone index: TurnsModerate.
    std::vector<bool> turnsModerate_;
};

} // namespace engine
