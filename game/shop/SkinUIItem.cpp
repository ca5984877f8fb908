/*
 * Shows one skin as locked, current or normal and turns a tap into a selection or a purchase
 * offer. The item keeps just the skin's ID and looks the entry up again for each action. Selecting
 * or buying raises OnSkinChanged, which makes each listening item redraw itself.
 */
#include "game/shop/SkinUIItem.h"

#include "game/shop/SkinManager.h"

namespace brawler {

void SkinUIItem::Awake() {
    ShopUIItem::Awake();
    SkinManager::OnSkinChanged.Add(this, &SkinUIItem::SkinManager_OnSkinChanged);
}

void SkinUIItem::OnDestroy() {
    ShopUIItem::OnDestroy();
    SkinManager::OnSkinChanged.Remove(this, &SkinUIItem::SkinManager_OnSkinChanged);
}

const SkinInfo* SkinUIItem::Skin() const {
    const SkinManager* manager = SkinManager::Instance();
    // Until SetUp has stored an ID there is nothing to look up, and callers treat null as "do
    // nothing" or "show no icon".
    if (!manager || skin.empty()) return nullptr;
    return Lookup<SkinInfo>([&]() -> const SkinInfo& { return manager->GetSkinInfoBySkinName(skin); });
}

void SkinUIItem::SetUp(const SkinInfo& info) {
    skin = info.ID;
    ShowTexts("skin-" + info.ID, info.DisplayName, info.Description, info.Price);
    Refresh();
}

void SkinUIItem::Refresh() {
    const SkinInfo* info = Skin();
    if (!info) return;
    // Lock is tested first, so a locked skin shows as locked even if it is the current one.
    SetLook(info->IsLock() ? EntryLook::Locked : info->IsCurrent() ? EntryLook::Current : EntryLook::Normal);
}

void SkinUIItem::SkinManager_OnSkinChanged() { Refresh(); }

void SkinUIItem::SetLook(EntryLook look) {
    const SkinInfo* info = Skin();
    // The names go in the order locked, current, normal. Without an entry the image is null and
    // all three names are empty.
    ShowLook(look, info ? skinIconImage.Get() : nullptr,
             info ? std::array{info->Icon_Lock, info->Icon_Select, info->Icon} : std::array<std::string, 3>{});
}

void SkinUIItem::OnClick() {
    const SkinInfo* info = Skin();
    SkinManager* manager = SkinManager::Instance();
    if (!info || !manager) return;
    if (!info->IsLock()) {
        if (!info->IsCurrent()) manager->CurrentSkin(info);
        return;
    }
    // The callbacks capture the ID by value and fetch the entry when they run, so they hold no
    // pointer into the catalogue or to this item.
    const std::string id = info->ID;
    OfferPurchase(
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
