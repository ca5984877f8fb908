#pragma once
#include <functional>

#include "engine/services/AdsResult.h"
#include "engine/services/ShowResult.h"

namespace engine {

// A full-screen video the player chooses to watch for a reward.
class RewardedAd {
public:
    using LoadCallback = std::function<void(const AdsResult&)>;
    using ShowCallback = std::function<void(ShowResult)>;

    virtual ~RewardedAd() = default;
    virtual void Load(LoadCallback done) = 0;
    virtual bool IsReady() const = 0;
    // Shows the loaded advertisement (using it up); done hears how the viewing ended,
    // Failed at once when none is ready.
    virtual void Show(ShowCallback done) = 0;
    virtual bool IsShowing() const = 0;
};

} // namespace engine
