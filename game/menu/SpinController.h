#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace brawler {

class SpinItem;
class SpinGiftDialog;

// The lucky wheel: one free spin per calendar day of the local clock. A spin turns the
// wheel through whole rounds plus the angle that stops the picked sector under the
// pointer, then opens the prize dialog. States: idle, rotating, prize dialog open.
// The spin is spent (and its prize owed) the moment it starts.
class SpinController : public engine::Component {
public:
    int RoundMin = 3;
    int RoundMax = 4;
    float DurationMin = 3.0f;
    float DurationMax = 5.0f;
    engine::Ref<engine::GameObject> wheelTransform;
    std::string CanSpinSprite = "button_green";
    std::string CantSpinSprite = "button_grey";
    std::string VideoSpinSprite = "button_orange";
    engine::Ref<engine::Button> spinButton;
    // The spin button's caption, which follows its look.
    engine::Ref<engine::Text> spinLabel;
    bool IsRotating = false;
    std::vector<engine::Ref<SpinItem>> wheelItems;
    engine::Ref<SpinGiftDialog> spinGiftDialog;
    int currentIndex = 0;

    static bool CanSpin();
    static void CanSpin(bool on);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnSpinClick();
    void Spin();
    void OnRotateComplete();
    int GetRandomItemIndex() const;
    void SetSpin();
    void SetCantSpin();
    void SetRewardSpin();
    // Back to the main menu.
    void Back();

private:
    void ShowLook(const std::string& sprite, const std::string& caption);
    // A sector's angle on the wheel in degrees, 0 to 360.
    float SectorAngle(const SpinItem& item) const;

    float captionSize_ = 0.0f;
};

} // namespace brawler
