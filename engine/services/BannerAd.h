#pragma once
#include <functional>

#include "engine/services/AdsResult.h"

namespace engine {

// A banner advertisement: a strip that stays on screen until destroyed.
class BannerAd {
public:
    using LoadCallback = std::function<void(const AdsResult&)>;

    virtual ~BannerAd() = default;
    virtual void Load(LoadCallback done) = 0;
    // Shows the loaded banner; onAppeared is called once it is on screen. Nothing
    // happens before a load has succeeded.
    virtual void Show(std::function<void()> onAppeared) = 0;
    virtual void Destroy() = 0;
    virtual bool IsLoaded() const = 0;
    virtual bool IsShowing() const = 0;
};

} // namespace engine
