#include "game/core/SoundClickButton.h"

#include "engine/core/GameObject.h"
#include "game/core/SoundManager.h"

namespace brawler {

void SoundClickButton::Awake() {
    mButton = gameObject().Get<engine::Button>();
    if (mButton)
        mButton->onClick.Add(this, [] {
            // Looked up at each click, so the button may wake before the sound service; without a
            // service the click is silent.
            if (SoundManager::Instance) SoundManager::Instance->PlayClickSound();
        });
}

void SoundClickButton::OnDestroy() {
    if (mButton) mButton->onClick.RemoveAll(this);
}

} // namespace brawler
