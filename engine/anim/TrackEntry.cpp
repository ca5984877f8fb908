/*
 * Turns an entry's track time into a position within its animation.
 */
#include "engine/anim/TrackEntry.h"

#include <algorithm>

namespace engine {

float TrackEntry::AnimationTime() const {
    const double duration = animation_->Duration();
    const double t = std::max(trackTime_, 0.0);
    if (duration <= 0.0) return 0.0f;
    if (!loop_) return float(std::min(t, duration));
    // With a duration of 2, a trackTime_ of 5 and 2 loops done, this gives 1.
    return float(std::clamp(t - loops_ * duration, 0.0, duration));
}

} // namespace engine
