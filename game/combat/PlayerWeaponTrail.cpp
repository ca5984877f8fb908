/*
 * Moves the base and tip objects of the weapon trail onto two skeleton bones. Start looks the
 * bones up once from the current weapon, and LateUpdate copies their positions each frame while
 * both indices are valid.
 */
#include "game/combat/PlayerWeaponTrail.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/shop/WeaponManager.h"

namespace brawler {

void PlayerWeaponTrail::Awake() { ribbon_ = gameObject().Get<engine::TrailRibbon>(); }

void PlayerWeaponTrail::Start() {
    const WeaponManager* weapons = WeaponManager::Instance();
    if (!weapons || !skeAni) return;
    try {
        const WeaponInfo& weapon = weapons->CurrentWeapon();
        // Leaving here keeps both indices at -1, which LateUpdate takes as no trail.
        if (!weapon.UsingTrailder) return;
        posBone1 = skeAni->skeleton.FindBoneIndex(weapon.TrailPosition1);
        posBone2 = skeAni->skeleton.FindBoneIndex(weapon.TrailPosition2);
    } catch (const std::exception& e) {
        // If the weapon lookup throws, the indices likewise stay unset and the fight goes on
        // without a trail.
        engine::Log::Error(e.what());
    }
}

void PlayerWeaponTrail::LateUpdate() {
    if (!Use || posBone1 < 0 || posBone2 < 0 || !skeAni) return;
    if (engine::TrailRibbon* ribbon = ribbon_.Get()) {
        ribbon->use = true;
        ribbon->emit = true;
    }
    if (baseTransfrom) baseTransfrom->transform().SetPosition(skeAni->BoneWorldPosition(posBone1));
    if (tipTransfrom) tipTransfrom->transform().SetPosition(skeAni->BoneWorldPosition(posBone2));
}

void PlayerWeaponTrail::Off() {
    if (engine::TrailRibbon* ribbon = ribbon_.Get()) {
        ribbon->use = false;
        ribbon->emit = false;
    }
    trailGo = gameObject().world().Find("Trail");
    if (trailGo) trailGo->SetActive(false);
}

} // namespace brawler
