#include "game/shop/SkinUIItem.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/shop/BuyYesNoDialog.h"
#include "game/shop/ShopSceneController.h"
#include "game/shop/SkinManager.h"

namespace brawler {

void SkinUIItem::Awake() {
    if (mainButton) mainButton->onClick.Add(this, &SkinUIItem::OnClick);
    SkinManager::OnSkinChanged.Add(this, &SkinUIItem::SkinManager_OnSkinChanged);
}

void SkinUIItem::OnDestroy() {
    if (mainButton) mainButton->onClick.Remove(this, &SkinUIItem::OnClick);
    SkinManager::OnSkinChanged.Remove(this, &SkinUIItem::SkinManager_OnSkinChanged);
}

const SkinInfo* SkinUIItem::Skin() const {
    const SkinManager* manager = SkinManager::Instance();
    if (!manager || skin.empty()) return nullptr;
    try {
        return &manager->GetSkinInfoBySkinName(skin);
    } catch (const std::out_of_range&) {
        return nullptr;
    }
}

void SkinUIItem::SetUp(const SkinInfo& info) {
    skin = info.ID;
    // Named after its skin, so a script can tap it.
    gameObject().SetName("skin-" + info.ID);
    Refresh();
    if (nameText) ShopSceneController::SetFittedText(*nameText, info.DisplayName, nameText->style.size);
    if (descriptionText) ShopSceneController::SetFittedText(*descriptionText, info.Description, descriptionText->style.size);
    if (priceText) priceText->SetText(std::to_string(info.Price));
}

void SkinUIItem::Refresh() {
    const SkinInfo* info = Skin();
    if (!info) return;
    SetLook(info->IsLock() ? EntryLook::Locked : info->IsCurrent() ? EntryLook::Current : EntryLook::Normal);
}

void SkinUIItem::SkinManager_OnSkinChanged() { Refresh(); }

void SkinUIItem::SetLook(EntryLook look) {
    const SkinInfo* info = Skin();
    ShopSceneController::ShowEntryLook(gameObject(), look, info ? skinIconImage.Get() : nullptr,
                                       info ? std::array{info->Icon_Lock, info->Icon_Select, info->Icon}
                                            : std::array<std::string, 3>{},
                                       stateImage.Get(), {lockStateSprite, selectStateSprite, unlockStateSprite},
                                       priceTag.Get());
}

void SkinUIItem::OnClick() {
    const SkinInfo* info = Skin();
    SkinManager* manager = SkinManager::Instance();
    if (!info || !manager) return;
    if (!info->IsLock()) {
        if (!info->IsCurrent()) manager->CurrentSkin(info);
        return;
    }
    const ShopSceneController* shop = ShopSceneController::Instance.Get();
    if (!shop || !shop->buyYesNoDialog) return;
    const std::string id = info->ID;
    shop->buyYesNoDialog->Show(
        info->Price,
        [id] {
            SkinManager* skins = SkinManager::Instance();
            if (!skins) return;
            const SkinInfo& bought = skins->GetSkinInfoBySkinName(id);
            skins->UnlockSkin(bought);
            skins->StoreCurrentSkin(&bought);
        },
        [] { SkinManager::OnSkinChanged.Invoke(); },
        [id] {
            SkinManager* skins = SkinManager::Instance();
            return skins && skins->GetSkinInfoBySkinName(id).IsLock();
        });
}

} // namespace brawler
