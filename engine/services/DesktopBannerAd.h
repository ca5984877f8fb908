#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/services/BannerAd.h"

namespace engine {

// The desktop banner: a made-up advertisement strip along the bottom edge of the
// screen, above the game's interface. Like a native banner it stays through scene
// loads until it is destroyed.
class DesktopBannerAd : public BannerAd, public Object {
public:
    void Load(LoadCallback done) override;
    void Show(std::function<void()> onAppeared) override;
    void Destroy() override;
    bool IsLoaded() const override { return loaded_; }
    bool IsShowing() const override { return bool(strip_); }

private:
    void Answer(const AdsResult& result, const LoadCallback& done);

    Ref<GameObject> strip_;
    bool loaded_ = false;
    int shown_ = 0;
};

} // namespace engine
