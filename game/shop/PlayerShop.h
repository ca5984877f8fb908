#pragma once
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace brawler {

class SkinInfo;

// The shop's preview of the fighter: it wears the current skin and holds the
// current weapon's idle loop, and follows every change of either at once. It is
// skeGraphic (drawn on the interface) when usingUI is set, else skeAni.
class PlayerShop : public engine::Component {
public:
    engine::Ref<engine::SkeletonGraphic> skeGraphic;
    engine::Ref<engine::SkeletonAnimation> skeAni;
    bool usingUI = true;

    void Start() override;
    void OnDestroy() override;

    void SetSkin(const SkinInfo& skinInfo);
    void WeaponManager_OnCurrentWeaponChanged();
    void SkinManager_OnSkinChanged();

private:
    engine::SkeletonDrawable* Figure() const;
    void PlayIdle();
};

} // namespace brawler
