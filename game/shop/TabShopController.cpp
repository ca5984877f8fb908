/*
 * Switches the shop between its pages: a click records the index, and ShowTab() then sets the
 * pages and button faces to match. Awake() runs the same step for the initial index.
 */
#include "game/shop/TabShopController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"

namespace brawler {

void TabShopController::Awake() {
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i]) buttons[i]->onClick.Add(this, [this, i] { OnClicked(int(i)); });
    ShowTab(currentIndex);
}

void TabShopController::OnDestroy() {
    // The click handlers are lambdas that cannot be named again for a single Remove, so they are
    // removed by owner.
    for (const auto& button : buttons)
        if (button) button->onClick.RemoveAll(this);
}

void TabShopController::OnClicked(int index) {
    if (index >= kTabs) return;
    engine::Log::Info("OnClicked: " + std::to_string(index));
    currentIndex = index;
    ShowTab(index);
}

void TabShopController::ShowTab(int index) {
    for (int idx = 0; idx < kTabs && idx < int(tabs.size()); ++idx) {
        const std::size_t i = std::size_t(idx);
        if (tabs[i]) tabs[i]->SetActive(idx == index);
        // A page without a button has already been shown or hidden; just its face is skipped.
        if (i >= buttons.size() || !buttons[i]) continue;
        const auto& faces = idx == index ? activeButtonImages : disableButtonImages;
        if (i < faces.size())
            if (auto* face = buttons[i]->gameObject().Get<engine::Image>()) face->SetSprite(faces[i]);
    }
}

} // namespace brawler
