#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace brawler {

class PurchaseIAP;

// The coin-pack panel: the four packs with their coins and the store's price texts,
// each with its buy button (IAP1 ... IAP4), and a close button. It is opened from the
// "+" beside the balance. Until the store has connected the prices read "..." and a
// line says the store is being reached; the buttons still work (and tell the player
// no products are set, as the store front does).
class CoinPackPanel : public engine::Component {
public:
    engine::Ref<PurchaseIAP> purchase;
    std::array<engine::Ref<engine::Text>, 4> priceTexts;
    std::array<engine::Ref<engine::Text>, 4> coinTexts;
    engine::Ref<engine::Text> statusText;

    void Show();
    void Hide();
    void Update() override;

    // "26,000".
    static std::string Grouped(long long coins);

private:
    void Refresh();
};

} // namespace brawler
