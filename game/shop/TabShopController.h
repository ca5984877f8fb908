#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace brawler {

// The shop's tab bar: one button per tab page (weapons, skins, skills). The page of
// currentIndex is shown, the others hidden, and each button wears its active or its
// idle face. At most three tabs are managed; a fourth button does nothing.
class TabShopController : public engine::Component {
public:
    static constexpr int kTabs = 3;

    int currentIndex = 0;
    std::vector<engine::Ref<engine::GameObject>> tabs;
    std::vector<engine::Ref<engine::Button>> buttons;
    std::vector<std::string> activeButtonImages;
    std::vector<std::string> disableButtonImages;

    void Awake() override;
    void OnDestroy() override;

    void OnClicked(int index);

private:
    void ShowTab(int index);
};

} // namespace brawler
