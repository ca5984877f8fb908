#pragma once
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/services/InterstitialAd.h"

namespace engine {

class AdOverlay;

// The desktop interstitial: a made-up advertisement over the whole screen that closes
// itself after its countdown (or early, or when the player closes it, by the outcome
// switch). It survives the scene load it usually comes with.
class DesktopInterstitialAd : public InterstitialAd, public Object {
public:
    void Load(LoadCallback done) override;
    bool IsLoaded() const override { return loaded_; }
    void Show(std::function<void()> onShown) override;
    bool IsShowing() const override;

private:
    void Answer(const AdsResult& result, const LoadCallback& done);

    Ref<AdOverlay> overlay_;
    bool loaded_ = false;
};

} // namespace engine
