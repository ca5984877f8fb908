/*
 * Fills the coin-pack panel from two sources: the coin amounts from CoinPacks and the price texts
 * from the store client behind PurchaseIAP. The whole refresh runs again on every update, so a
 * change in the connection shows without an event.
 */
#include "game/ui/CoinPackPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/services/CoinPacks.h"
#include "game/services/PurchaseIAP.h"

namespace brawler {

std::string CoinPackPanel::Grouped(long long coins) {
    std::string digits = std::to_string(coins < 0 ? -coins : coins);
    // Works from the right, so an inserted comma never shifts a position still to come: "26000"
    // gets one at index 2, then i is -1 and the loop ends with "26,000".
    for (int i = int(digits.size()) - 3; i > 0; i -= 3) digits.insert(std::size_t(i), ",");
    return coins < 0 ? "-" + digits : digits;
}

void CoinPackPanel::Show() {
    gameObject().SetActive(true);
    Refresh();
}

void CoinPackPanel::Hide() { gameObject().SetActive(false); }

// The store may connect while the panel is open.
void CoinPackPanel::Update() { Refresh(); }

void CoinPackPanel::Refresh() {
    const PurchaseIAP* front = purchase.Get();
    const auto* client = front ? front->Client().get() : nullptr;
    const bool connected = client && client->IsConnected();
    // Ids, packs and both text arrays are matched by index, so their order must agree.
    const std::array<std::string, 4> ids = front ? std::array<std::string, 4>{front->IAP_Id1, front->IAP_Id2,
                                                                              front->IAP_Id3, front->IAP_Id4}
                                                 : std::array<std::string, 4>{};
    for (std::size_t i = 0; i < CoinPacks::kPacks.size(); ++i) {
        if (coinTexts[i]) coinTexts[i]->SetText(Grouped(CoinPacks::kPacks[i].coins));
        // Stays in place when no listed product has this pack's id.
        std::string price = "...";
        if (connected)
            for (const engine::StoreProduct& product : client->Products())
                if (product.id == ids[i]) price = product.priceText;
        if (priceTexts[i]) priceTexts[i]->SetText(price);
    }
    if (statusText) statusText->SetText(connected ? "" : "Connecting to the store...");
}

} // namespace brawler
