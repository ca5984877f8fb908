/*
 * Copies the running game's Soul number into the Text beside it every frame; without a GameManager
 * the last text stays.
 */
#include "game/ui/SoulText.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/combat/GameManager.h"

namespace brawler {

void SoulText::Awake() { soulText = gameObject().Get<engine::Text>(); }

void SoulText::Update() {
    if (!soulText) return;
    if (const GameManager* game = GameManager::Instance.Get()) soulText->SetText(std::to_string(game->Soul));
}

} // namespace brawler
