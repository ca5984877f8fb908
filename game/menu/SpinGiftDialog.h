#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/PendingPayout.h"
#include "game/menu/SpinItemType.h"

namespace brawler {

class SpinItem;

// The wheel's prize dialog: scales in with the prize's icon and text; OK pays it.
// The prize is owed from the moment the spin picks it (Promise), so a player who
// leaves the scene with the dialog open, or a crash, still gets it exactly once.
class SpinGiftDialog : public engine::Component {
public:
    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::Image> iconImage;
    float scaleDuration = 0.25f;
    engine::Ref<engine::Button> okButton;
    engine::Ref<engine::Text> descriptionText;
    SpinItemType type = SpinItemType::Lucky;

    // Records the prize of a spin as owed, in one transaction with decide, which
    // checks there that the spin is still unspent and spends it; whether it was.
    bool Promise(SpinItemType prize, const std::function<bool()>& decide);
    void Show(const SpinItem& spinItem);
    void OnOkButtonClicked();
    void Gift(SpinItemType info);
    void ShowDescription(SpinItemType info);
    void Hide();

    void Awake() override;
    void OnDestroy() override;

private:
    PendingPayout prize_;
};

} // namespace brawler
