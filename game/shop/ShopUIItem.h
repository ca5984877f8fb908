#pragma once
#include <array>
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shop/EntryLook.h"

namespace brawler {

// A card of the shop for one catalogue entry that is bought once and then worn (a
// weapon, a skin): its name, description, price tag and state badge, the look it
// takes while locked, owned or current, and the purchase a tap on a locked card
// offers. Each kind of entry says how it is found, shown and made current.
class ShopUIItem : public engine::Component {
public:
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Button> mainButton;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Image> stateImage;
    std::string lockStateSprite;
    std::string unlockStateSprite;
    std::string selectStateSprite;
    // The price tag, shown while the entry is locked.
    engine::Ref<engine::GameObject> priceTag;
    engine::Ref<engine::Text> priceText;

    void Awake() override;
    void OnDestroy() override;

    virtual void OnClick() = 0;

protected:
    // Names the card (so a script can tap it) and writes the entry's texts.
    void ShowTexts(const std::string& cardName, const std::string& displayName, const std::string& description,
                   int price);
    // icons in the order locked, current, owned; none when the entry is unknown.
    void ShowLook(EntryLook look, engine::Image* icon, const std::array<std::string, 3>& icons);
    // The confirmation for a locked entry: deliver runs inside the purchase, announce
    // after it, forSale says inside the purchase whether the entry is still locked.
    static void OfferPurchase(int price, std::function<void()> deliver, std::function<void()> announce,
                              std::function<bool()> forSale);

    // The entry find gives, or null when the catalogue has no such entry.
    template <class Info, class Find>
    static const Info* Lookup(const Find& find) {
        try {
            return &find();
        } catch (const std::out_of_range&) {
            return nullptr;
        }
    }
};

} // namespace brawler
