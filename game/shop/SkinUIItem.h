#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/shop/EntryLook.h"
#include "game/shop/ShopUIItem.h"

namespace brawler {

class SkinInfo;

// One skin in the shop's skin tab. A locked skin opens the confirmation with its
// price; another owned skin becomes current when tapped; the current one does
// nothing. The look follows every change of the current skin.
class SkinUIItem : public ShopUIItem {
public:
    engine::Ref<engine::Image> skinIconImage;
    std::string skin;   // the ID of the skin shown

    void Awake() override;
    void OnDestroy() override;

    void SetUp(const SkinInfo& info);
    void OnClick() override;
    void SkinManager_OnSkinChanged();

private:
    const SkinInfo* Skin() const;
    void Refresh();
    void SetLook(EntryLook look);
};

} // namespace brawler
