#pragma once
#include <array>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/PerProcess.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shop/EntryLook.h"

namespace brawler {

class BuyYesNoDialog;

// The flow of the "Shop" scene: the confirmation every locked entry opens, the
// text colours of locked and owned entries, and the back button, whose first tap
// loads the main menu and whose later taps do nothing.
class ShopSceneController : public engine::Component {
    // What the class keeps for the whole run; its handles below name its members.
    struct State {
        engine::Ref<ShopSceneController> Instance;
    };

public:
    static constexpr engine::PerProcess<&State::Instance> Instance{};
    engine::Ref<BuyYesNoDialog> buyYesNoDialog;
    engine::Ref<engine::Button> backButton;
    engine::Color lockColor{0.5f, 0.5f, 0.5f, 1.0f};
    engine::Color unlockColor = engine::Color::White();
    bool isBackClicked = false;

    void Awake() override;
    void OnDestroy() override;

    void OnBackClick();

    // Every text label under parent, inactive ones included.
    static void SetColorTexts(engine::GameObject& parent, engine::Color color);
    // Sets a label's text, shrinking its font (down to a readable floor) until the
    // text fits the label's width: labels never wrap.
    static void SetFittedText(engine::Text& label, const std::string& text, float fontSize);
    // Gives a weapon or skin card its look: the icon and the state badge of that look
    // (each given in the order locked, current, normal), the price tag while it is
    // locked, and the texts in the shop's lock or unlock colour.
    static void ShowEntryLook(engine::GameObject& card, EntryLook look, engine::Image* icon,
                              const std::array<std::string, 3>& icons, engine::Image* badge,
                              const std::array<std::string, 3>& badges, engine::GameObject* priceTag);
};

} // namespace brawler
