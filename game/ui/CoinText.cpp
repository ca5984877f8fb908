#include "game/ui/CoinText.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "game/core/GameInfo.h"
#include "game/core/PendingChanges.h"
#include "game/core/Wallet.h"

namespace brawler {

void CoinText::Awake() { coinValueText = gameObject().Get<engine::Text>(); }

void CoinText::OnEnable() {
    GameInfo::COIN().OnChanged.Add(this, &CoinText::COIN_OnChanged);
    CountAlongChanged.Add(this, &CoinText::Refresh);
    Refresh();
}

void CoinText::OnDisable() {
    GameInfo::COIN().OnChanged.Remove(this, &CoinText::COIN_OnChanged);
    CountAlongChanged.Remove(this, &CoinText::Refresh);
}

void CoinText::CountAlong(std::int64_t offset) {
    if (countAlong.Value() == offset) return;
    countAlong = offset;
    CountAlongChanged.Invoke();
}

void CoinText::Refresh() { COIN_OnChanged(GameInfo::COIN().Value()); }

void CoinText::COIN_OnChanged(std::int64_t value) {
    if (!coinValueText) return;
    // Coins the save has not taken yet are never shown as if they were safe: while
    // some wait, the label shows the stored balance with them on top, marked, and
    // leaves the counting of them for when they are written.
    if (PendingChanges::Any()) {
        const std::int64_t pending = PendingChanges::Coins();
        const std::int64_t stored = Wallet::Balance();
        const std::int64_t shown = pending > INT64_MAX - stored ? INT64_MAX : stored + pending;
        coinValueText->SetText(std::to_string(shown) + " pending");
        return;
    }
    coinValueText->SetText(std::to_string(std::max<std::int64_t>(0, value + countAlong.Value())));
}

} // namespace brawler
