#pragma once
#include <functional>

#include "engine/services/AdsResult.h"

namespace engine {

// A full-screen advertisement shown between two screens of the game.
class InterstitialAd {
public:
    using LoadCallback = std::function<void(const AdsResult&)>;

    virtual ~InterstitialAd() = default;
    virtual void Load(LoadCallback done) = 0;
    virtual bool IsLoaded() const = 0;
    // Shows the loaded advertisement (using it up); onShown is called as it appears.
    // Without a loaded one nothing is shown and onShown is not called.
    virtual void Show(std::function<void()> onShown) = 0;
    virtual bool IsShowing() const = 0;
};

} // namespace engine
