/*
 * Leads from the shop back to the main menu and gives the cards their shared look. The look and
 * text helpers are static, so a card can call them without a reference to the controller; only the
 * text colours come from the Instance set in Awake, with fixed ones when there is none.
 */
#include "game/shop/ShopSceneController.h"

#include "engine/ui/Text.h"
#include "game/core/SceneGate.h"
#include "game/core/SceneNames.h"

namespace brawler {

void ShopSceneController::Awake() {
    Instance = this;
    isBackClicked = false;
    if (backButton) backButton->onClick.Add(this, &ShopSceneController::OnBackClick);
}

void ShopSceneController::OnDestroy() {
    if (backButton) backButton->onClick.Remove(this, &ShopSceneController::OnBackClick);
}

void ShopSceneController::OnBackClick() {
    if (isBackClicked) return;
    // Set before the load, so a second tap while the menu is loading returns early.
    isBackClicked = true;
    SceneGate::Load(SceneNames::kMainMenu);
}

void ShopSceneController::SetColorTexts(engine::GameObject& parent, engine::Color color) {
    if (auto* text = parent.Get<engine::Text>()) text->SetColor(color);
    for (engine::GameObject* child : parent.Children()) SetColorTexts(*child, color);
}

void ShopSceneController::ShowEntryLook(engine::GameObject& card, EntryLook look, engine::Image* icon,
                                        const std::array<std::string, 3>& icons, engine::Image* badge,
                                        const std::array<std::string, 3>& badges, engine::GameObject* priceTag) {
    // The index follows the order of both arrays: a Current card takes icons[1] and badges[1].
    const std::size_t index = look == EntryLook::Locked ? 0 : look == EntryLook::Current ? 1 : 2;
    if (icon) icon->SetSprite(icons[index]);
    if (badge) badge->SetSprite(badges[index]);
    if (priceTag) priceTag->SetActive(look == EntryLook::Locked);
    const ShopSceneController* shop = Instance.Get();
    const engine::Color lockColor = shop ? shop->lockColor : engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
    const engine::Color unlockColor = shop ? shop->unlockColor : engine::Color::White();
    SetColorTexts(card, look == EntryLook::Locked ? lockColor : unlockColor);
}

void ShopSceneController::SetFittedText(engine::Text& label, const std::string& text, float fontSize) {
    constexpr float kSmallest = 11.0f;
    label.SetText(text);
    // Starts again from the caller's size, then drops by half a point. From 12 it tries 12, 11.5
    // and 11 and stops there, even if the text is still too wide; a size of 11 or less is kept as
    // given.
    label.style.size = fontSize;
    while (label.style.size > kSmallest && label.PreferredSize().x > label.size.x) label.style.size -= 0.5f;
}

} // namespace brawler
