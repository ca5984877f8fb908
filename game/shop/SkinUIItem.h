#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shop/EntryLook.h"

namespace brawler {

class SkinInfo;

// One skin in the shop's skin tab. A locked skin opens the confirmation with its
// price; another owned skin becomes current when tapped; the current one does
// nothing. The look follows every change of the current skin.
class SkinUIItem : public engine::Component {
public:
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Button> mainButton;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Image> skinIconImage;
    std::string skin;   // the ID of the skin shown
    engine::Ref<engine::Image> stateImage;
    std::string lockStateSprite;
    std::string unlockStateSprite;
    std::string selectStateSprite;
    // The price tag, shown while the skin is locked.
    engine::Ref<engine::GameObject> priceTag;
    engine::Ref<engine::Text> priceText;

    void Awake() override;
    void OnDestroy() override;

    void SetUp(const SkinInfo& info);
    void OnClick();
    void SkinManager_OnSkinChanged();

private:
    const SkinInfo* Skin() const;
    void Refresh();
    void SetLook(EntryLook look);
};

} // namespace brawler
