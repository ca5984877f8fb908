#pragma once
#include <cstddef>
#include <deque>

#include "engine/core/Color.h"
#include "engine/core/Drawable.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"

namespace engine {

class GameObject;

// The weapon trail: a ribbon spanned between a base and a tip point (the ends of a
// blade). While use and emit are on it records both ends once a frame, after the
// updates; it draws quads between consecutive records, each fading out over
// `lifetime` seconds of game time, plus a last quad up to where the blade is now.
// With emit off the recorded ribbon keeps fading; with use off nothing is drawn and
// the record is dropped.
class TrailRibbon : public Drawable {
public:
    Ref<GameObject> base;
    Ref<GameObject> tip;
    bool use = false;
    bool emit = false;
    float lifetime = 0.15f;
    Color color = Color(1.0f, 1.0f, 1.0f, 0.85f);
    std::size_t maxSamples = 64;

    std::size_t SampleCount() const { return samples_.size(); }

    void LateUpdate() override;
    void OnDisable() override { samples_.clear(); }
    void Draw(DrawList& list, const Affine& view) const override;

private:
    struct Sample {
        Vec2 base;
        Vec2 tip;
        double time = 0.0;
    };

    bool Ends(Vec2& basePoint, Vec2& tipPoint) const;
    void Forget(double now);

    std::deque<Sample> samples_;
};

} // namespace engine
