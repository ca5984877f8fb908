#include "game/shop/ShopSceneController.h"

#include "engine/ui/Text.h"
#include "game/ui/SceneGate.h"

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
    isBackClicked = true;
    SceneGate::Load("MainMenu");
}

void ShopSceneController::SetColorTexts(engine::GameObject& parent, engine::Color color) {
    if (auto* text = parent.Get<engine::Text>()) text->SetColor(color);
    for (engine::GameObject* child : parent.Children()) SetColorTexts(*child, color);
}

void ShopSceneController::SetFittedText(engine::Text& label, const std::string& text, float fontSize) {
    constexpr float kSmallest = 11.0f;
    label.SetText(text);
    label.style.size = fontSize;
    while (label.style.size > kSmallest && label.PreferredSize().x > label.size.x) label.style.size -= 0.5f;
}

} // namespace brawler
