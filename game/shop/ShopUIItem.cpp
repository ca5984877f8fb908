/*
 * Holds the steps shared by the cards that are bought once. A derived card supplies OnClick and
 * calls the protected helpers with its own data; the look and the purchase dialog are reached
 * through ShopSceneController.
 */
#include "game/shop/ShopUIItem.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "game/shop/BuyYesNoDialog.h"
#include "game/shop/ShopSceneController.h"

namespace brawler {

void ShopUIItem::Awake() {
    // The lambda calls the virtual OnClick, so the derived card's version runs. A lambda cannot be
    // named again for Remove, hence RemoveAll by owner in OnDestroy.
    if (mainButton) mainButton->onClick.Add(this, [this] { OnClick(); });
}

void ShopUIItem::OnDestroy() {
    if (mainButton) mainButton->onClick.RemoveAll(this);
}

void ShopUIItem::ShowTexts(const std::string& cardName, const std::string& displayName,
                           const std::string& description, int price) {
    gameObject().SetName(cardName);
    // The label's present size is the upper limit: the text may come out smaller, never larger.
    if (nameText) ShopSceneController::SetFittedText(*nameText, displayName, nameText->style.size);
    if (descriptionText) ShopSceneController::SetFittedText(*descriptionText, description, descriptionText->style.size);
    if (priceText) priceText->SetText(std::to_string(price));
}

void ShopUIItem::ShowLook(EntryLook look, engine::Image* icon, const std::array<std::string, 3>& icons) {
    ShopSceneController::ShowEntryLook(gameObject(), look, icon, icons, stateImage.Get(),
                                       {lockStateSprite, selectStateSprite, unlockStateSprite}, priceTag.Get());
}

void ShopUIItem::OfferPurchase(int price, std::function<void()> deliver, std::function<void()> announce,
                               std::function<bool()> forSale) {
    const ShopSceneController* shop = ShopSceneController::Instance.Get();
    // Without a dialog the tap ends here, and none of the callbacks is run.
    if (!shop || !shop->buyYesNoDialog) return;
    shop->buyYesNoDialog->Show(price, std::move(deliver), std::move(announce), std::move(forSale));
}

} // namespace brawler
