/*
 * Dresses the figure once at start and begins its looping animation. A failure to find or apply
 * the skin is logged, and the shadow and animation still follow.
 */
#include "game/shop/PlayerDecorator.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "game/shop/SkinManager.h"

namespace brawler {

void PlayerDecorator::Start() {
    SetSkin();
    if (shadow) shadow->SetActive(true);
    SetAnimation(aniName, true);
}

void PlayerDecorator::SetSkin() const {
    const SkinManager* skins = SkinManager::Instance();
    if (!playerSkeAni || !skins) return;
    try {
        playerSkeAni->skeleton.SetSkin(skins->CurrentSkin().SkinName);
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
    }
}

void PlayerDecorator::SetAnimation(const std::string& animation, bool isLoop) const {
    // An empty name leaves the current animation alone.
    if (playerSkeAni && !animation.empty()) playerSkeAni->state.SetAnimation(animation, isLoop);
}

} // namespace brawler
