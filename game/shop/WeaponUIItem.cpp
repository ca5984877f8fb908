#include "game/shop/WeaponUIItem.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/shop/BuyYesNoDialog.h"
#include "game/shop/ShopSceneController.h"
#include "game/shop/WeaponManager.h"

namespace brawler {

void WeaponUIItem::Awake() {
    if (mainButton) mainButton->onClick.Add(this, &WeaponUIItem::OnClick);
    WeaponManager::OnCurrentWeaponChanged.Add(this, &WeaponUIItem::WeaponManager_OnCurrentWeaponChanged);
}

void WeaponUIItem::OnDestroy() {
    if (mainButton) mainButton->onClick.Remove(this, &WeaponUIItem::OnClick);
    WeaponManager::OnCurrentWeaponChanged.Remove(this, &WeaponUIItem::WeaponManager_OnCurrentWeaponChanged);
}

const WeaponInfo* WeaponUIItem::Weapon() const {
    const WeaponManager* manager = WeaponManager::Instance();
    if (!manager || weapon.empty()) return nullptr;
    try {
        return &manager->GetWeaponByID(weapon);
    } catch (const std::out_of_range&) {
        return nullptr;
    }
}

void WeaponUIItem::SetUp(const WeaponInfo& info) {
    weapon = info.ID;
    // Named after its weapon, so a script can tap it.
    gameObject().SetName("weapon-" + info.ID);
    const bool locked = info.IsLock();
    engine::Log::Info(info.ID + " - LOCK - " + (locked ? "True" : "False"));
    SetLook(locked ? EntryLook::Locked : info.IsCurrent() ? EntryLook::Current : EntryLook::Normal);
    if (nameText) ShopSceneController::SetFittedText(*nameText, info.DisplayName, nameText->style.size);
    if (descriptionText) ShopSceneController::SetFittedText(*descriptionText, info.Description, descriptionText->style.size);
    if (rangeText) rangeText->SetText(RangeLabel(info.Range));
    if (priceText) priceText->SetText(std::to_string(info.Price));
}

std::string WeaponUIItem::RangeLabel(float range) {
    // The shortest decimal that reads back as the value: 0.5, 1, 1.25.
    char buffer[32];
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, double(range));
        if (std::strtof(buffer, nullptr) == range) break;
    }
    return std::string("Range +") + buffer;
}

void WeaponUIItem::SetLook(EntryLook look) {
    const WeaponInfo* info = Weapon();
    ShopSceneController::ShowEntryLook(gameObject(), look, info ? iconImage.Get() : nullptr,
                                       info ? std::array{info->Icon_Lock, info->Icon_Current, info->Icon}
                                            : std::array<std::string, 3>{},
                                       stateImage.Get(), {lockStateSprite, selectStateSprite, unlockStateSprite},
                                       priceTag.Get());
}

void WeaponUIItem::WeaponManager_OnCurrentWeaponChanged() {
    const WeaponInfo* info = Weapon();
    const WeaponManager* manager = WeaponManager::Instance();
    if (!info || !manager) return;
    // The current test comes first here: a weapon just bought shows as current.
    if (info->ID == manager->CurrentWeapon().ID) SetLook(EntryLook::Current);
    else SetLook(info->IsLock() ? EntryLook::Locked : EntryLook::Normal);
}

void WeaponUIItem::OnClick() {
    const WeaponInfo* info = Weapon();
    WeaponManager* manager = WeaponManager::Instance();
    if (!info || !manager) return;
    if (!info->IsLock()) {
        manager->CurrentWeapon(info);
        return;
    }
    const ShopSceneController* shop = ShopSceneController::Instance.Get();
    if (!shop || !shop->buyYesNoDialog) return;
    const std::string id = info->ID;
    shop->buyYesNoDialog->Show(
        info->Price,
        [id] {
            WeaponManager* weapons = WeaponManager::Instance();
            if (!weapons) return;
            const WeaponInfo& bought = weapons->GetWeaponByID(id);
            weapons->UnlockWeapon(bought);
            weapons->StoreCurrentWeapon(&bought);
        },
        [id] {
            WeaponManager::OnCurrentWeaponChanged.Invoke();
            engine::Log::Info("Unlock " + id);
        },
        [id] {
            WeaponManager* weapons = WeaponManager::Instance();
            return weapons && weapons->GetWeaponByID(id).IsLock();
        });
}

} // namespace brawler
