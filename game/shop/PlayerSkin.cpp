/*
 * Looks up the current skin once and puts it on the skeleton found on its own object. Awake must
 * run before Start, because SetSkin does nothing until skeAni is set.
 */
#include "game/shop/PlayerSkin.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/shop/SkinManager.h"

namespace brawler {

void PlayerSkin::Awake() {
    Instance = this;
    skeAni = gameObject().Get<engine::SkeletonAnimation>();
}

void PlayerSkin::Start() {
    const SkinManager* skins = SkinManager::Instance();
    if (!skins) return;
    try {
        SetSkin(skins->CurrentSkin().SkinName);
    } catch (const std::out_of_range& e) {
        engine::Log::Error(e.what());
    }
}

void PlayerSkin::SetSkin(const std::string& skinName) {
    if (!skeAni) return;
    try {
        skeAni->skeleton.SetSkin(skinName);
    } catch (const std::invalid_argument& e) {
        engine::Log::Error(e.what());
    }
}

} // namespace brawler
