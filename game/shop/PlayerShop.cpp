/*
 * Mirrors the current weapon and skin on a preview figure. Start draws both once and subscribes to
 * the two change events, whose handlers read the managers again and so need no arguments. Figure
 * picks the skeleton that every drawing step uses, and a null one makes those steps do nothing.
 */
#include "game/shop/PlayerShop.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "game/shop/SkinManager.h"
#include "game/shop/WeaponManager.h"

namespace brawler {

engine::SkeletonDrawable* PlayerShop::Figure() const {
    if (usingUI) return skeGraphic.Get();
    return skeAni.Get();
}

void PlayerShop::Start() {
    PlayIdle();
    WeaponManager::OnCurrentWeaponChanged.Add(this, &PlayerShop::WeaponManager_OnCurrentWeaponChanged);
    SkinManager::OnSkinChanged.Add(this, &PlayerShop::SkinManager_OnSkinChanged);
    // The event reports later changes, so the skin already worn has to be applied by hand here.
    SkinManager_OnSkinChanged();
}

void PlayerShop::OnDestroy() {
    WeaponManager::OnCurrentWeaponChanged.Remove(this, &PlayerShop::WeaponManager_OnCurrentWeaponChanged);
    SkinManager::OnSkinChanged.Remove(this, &PlayerShop::SkinManager_OnSkinChanged);
}

void PlayerShop::PlayIdle() {
    engine::SkeletonDrawable* figure = Figure();
    const WeaponManager* weapons = WeaponManager::Instance();
    if (!figure || !weapons) return;
    try {
        const WeaponInfo& weapon = weapons->CurrentWeapon();
        // The weapon in the hand goes with its guard.
        if (!weapon.Attachment.empty()) figure->skeleton.SetAttachment("weapon", weapon.Attachment);
        figure->state.SetAnimation(weapon.Animations.Idle, true);
    } catch (const std::out_of_range& e) {
        engine::Log::Error(e.what());
    }
}

void PlayerShop::WeaponManager_OnCurrentWeaponChanged() { PlayIdle(); }

void PlayerShop::SkinManager_OnSkinChanged() {
    const SkinManager* skins = SkinManager::Instance();
    if (!skins) return;
    try {
        SetSkin(skins->CurrentSkin());
    } catch (const std::out_of_range& e) {
        engine::Log::Error(e.what());
    }
}

void PlayerShop::SetSkin(const SkinInfo& skinInfo) {
    engine::SkeletonDrawable* figure = Figure();
    if (!figure) return;
    try {
        figure->skeleton.SetSkin(skinInfo.SkinName);
    } catch (const std::invalid_argument& e) {
        engine::Log::Error(e.what());
    }
}

} // namespace brawler
