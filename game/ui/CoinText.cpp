#include "game/ui/CoinText.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/core/GameInfo.h"
#include "game/core/PendingChanges.h"

namespace brawler {

void CoinText::Awake() { coinValueText = gameObject().Get<engine::Text>(); }

void CoinText::OnEnable() {
    GameInfo::COIN().OnChanged.Add(this, &CoinText::COIN_OnChanged);
    COIN_OnChanged(GameInfo::COIN().Value());
}

void CoinText::OnDisable() { GameInfo::COIN().OnChanged.Remove(this, &CoinText::COIN_OnChanged); }

void CoinText::COIN_OnChanged(std::int64_t value) {
    // Coins the save has not taken yet are never shown as if they were safe.
    if (coinValueText) coinValueText->SetText(std::to_string(value) + (PendingChanges::Any() ? " pending" : ""));
}

} // namespace brawler
