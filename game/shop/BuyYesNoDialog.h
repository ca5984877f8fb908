#pragma once
#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/widgets/FlashNote.h"

namespace brawler {

// The shop's purchase confirmation: the price on its buy button, and what buying
// delivers. Buy takes the price and delivers in one step, or, when the balance is
// short, stays open and changes nothing; a purchase is paid at most once however
// often buy is pressed. What the dialog was opened for is asked again at buy, inside
// the payment's transaction: bought meanwhile (by another copy of the game on the
// same save), it costs nothing, and the dialog closes as after a purchase so the
// entries show it owned. Opening it again replaces the pending purchase. A buy the
// balance cannot pay is answered: the price turns red, the buy button shakes, the
// short note says why and the coin-pack button comes up beside it.
class BuyYesNoDialog : public engine::Component {
public:
    engine::Ref<engine::Button> buyButton;
    engine::Ref<engine::Button> cancelButton;
    engine::Ref<engine::Text> coinText;
    // Why a buy was turned down, and the way to more coins; both hidden until then.
    engine::Ref<FlashNote> shortNote;
    engine::Ref<engine::Button> coinPackButton;
    int Coin = 0;
    // The store writes of the purchase, run with the payment (the unlock, the
    // current item).
    std::function<void()> buyedCallback;
    // Run once the purchase has gone through (the change events).
    std::function<void()> boughtAnnounce;
    // Whether the item is still for sale, read from the store; none: always.
    std::function<bool()> stillForSale;

    void Awake() override;
    void OnDestroy() override;

    void Show(int coin, std::function<void()> buyedComplete, std::function<void()> announce = {},
              std::function<bool()> forSale = {});
    void OnBuyClick();
    void OnCancelClick();

private:
    void Hide();
    void AnswerShort();
    void ShowShort(bool on);
    // Drops the pending purchase.
    void Forget();

    engine::Color priceColour_ = engine::Color::White();
};

} // namespace brawler
