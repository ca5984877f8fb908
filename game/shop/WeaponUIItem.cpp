/*
 * Shows one weapon with its range and look, and turns a tap into a selection or a purchase offer.
 * The item holds the weapon's ID and resolves it through the manager when needed. Selecting or
 * buying raises OnCurrentWeaponChanged, and each listening item then works out its own look, so
 * the former current weapon loses its mark without being told directly.
 */
#include "game/shop/WeaponUIItem.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"
#include "game/shop/WeaponManager.h"

namespace brawler {

void WeaponUIItem::Awake() {
    ShopUIItem::Awake();
    // OnDestroy removes this same object and method pair, so the event does not keep calling an
    // item that is gone.
    WeaponManager::OnCurrentWeaponChanged.Add(this, &WeaponUIItem::WeaponManager_OnCurrentWeaponChanged);
}

void WeaponUIItem::OnDestroy() {
    ShopUIItem::OnDestroy();
    WeaponManager::OnCurrentWeaponChanged.Remove(this, &WeaponUIItem::WeaponManager_OnCurrentWeaponChanged);
}

const WeaponInfo* WeaponUIItem::Weapon() const {
    const WeaponManager* manager = WeaponManager::Instance();
    if (!manager || weapon.empty()) return nullptr;
    return Lookup<WeaponInfo>([&]() -> const WeaponInfo& { return manager->GetWeaponByID(weapon); });
}

void WeaponUIItem::SetUp(const WeaponInfo& info) {
    // The ID has to be set before SetLook, which finds the icon names through it.
    weapon = info.ID;
    ShowTexts("weapon-" + info.ID, info.DisplayName, info.Description, info.Price);
    if (rangeText) rangeText->SetText(RangeLabel(info.Range));
    const bool locked = info.IsLock();
    engine::Log::Info(info.ID + " - LOCK - " + (locked ? "True" : "False"));
    SetLook(locked ? EntryLook::Locked : info.IsCurrent() ? EntryLook::Current : EntryLook::Normal);
}

std::string WeaponUIItem::RangeLabel(float range) {
    // The shortest decimal that reads back as the value: 0.5, 1, 1.25.
    char buffer[32];
    // Precision grows until the text parses back to the same float. For 1.25, one digit gives "1"
    // and two give "1.2", both rejected; three give "1.25" and the loop stops. Nine significant
    // digits are enough for any finite float.
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, double(range));
        if (std::strtof(buffer, nullptr) == range) break;
    }
    return std::string("Range +") + buffer;
}

void WeaponUIItem::SetLook(EntryLook look) {
    const WeaponInfo* info = Weapon();
    ShowLook(look, info ? iconImage.Get() : nullptr,
             info ? std::array{info->Icon_Lock, info->Icon_Current, info->Icon} : std::array<std::string, 3>{});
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
        // There is no test for the current weapon here, so tapping it again stores the same ID and
        // raises the event once more.
        manager->CurrentWeapon(info);
        return;
    }
    const std::string id = info->ID;
    OfferPurchase(
        info->Price,
        [id] {
            WeaponManager* weapons = WeaponManager::Instance();
            if (!weapons) return;
            // The purchase step unlocks and stores without raising the event; the next callback
            // raises it, when listeners can already read the new state.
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
