/*
 * Parses one weapon asset, including its animation sets and attack sounds, and answers questions
 * about its lock, selection and sound. Read fails the whole weapon on a broken rule, whereas a
 * clip that cannot be found is merely left out. Lock state sits in the settings store under the
 * weapon's ID, so it is shared by copies of the weapon.
 */
#include "game/shop/WeaponInfo.h"

#include "engine/audio/ClipLibrary.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Random.h"
#include "engine/store/SettingsStore.h"
#include "game/shop/WeaponManager.h"

namespace brawler {

bool WeaponInfo::IsLock() const {
    // Both conditions must hold: a fresh store gives 1 and InitLock decides; after a purchase the
    // stored 0 unlocks the weapon.
    return engine::SettingsStore::Current().GetInt(LockKey(), 1) == 1 && InitLock;
}

void WeaponInfo::IsLock(bool locked) {
    engine::SettingsStore::Current().SetInt(LockKey(), locked ? 1 : 0);
}

bool WeaponInfo::IsCurrent() const {
    const WeaponManager* manager = WeaponManager::Instance();
    return manager && ID == manager->CurrentWeapon().ID;
}

engine::ClipRef WeaponInfo::GetSound() const {
    if (attackClips.empty()) return nullptr;
    // The size is passed as an exclusive upper bound: with three clips the index has to be 0, 1 or
    // 2.
    return attackClips[std::size_t(engine::Random::Range(0, int(attackClips.size())))];
}

WeaponInfo WeaponInfo::Read(const engine::JsonReader& json) {
    WeaponInfo weapon;
    weapon.InitLock = json.Get<bool>("InitLock", true);
    weapon.Icon = json.Get<std::string>("Icon", "");
    weapon.Icon_Current = json.Get<std::string>("Icon_Current", "");
    weapon.Icon_Lock = json.Get<std::string>("Icon_Lock", "");
    weapon.ID = json.Get<std::string>("ID");
    if (weapon.ID.empty()) json.Fail("ID", "must not be empty");
    weapon.DisplayName = json.Get<std::string>("DisplayName", "");
    weapon.Description = json.Get<std::string>("Description", "");
    weapon.TrailPosition1 = json.Get<std::string>("TrailPosition1", "");
    weapon.TrailPosition2 = json.Get<std::string>("TrailPosition2", "");
    weapon.Price = json.Get<int>("Price", 0);
    // A negative price would pay the player for buying.
    if (weapon.Price < 0) json.Fail("Price", "must not be negative");
    weapon.Range = json.Get<float>("Range", 0.0f);
    weapon.Animations = WeaponAnimation::Read(json.Child("Animations"));
    weapon.bossAttackAnimation = WeaponBossAnimation::Read(json.Child("bossAttackAnimation"));
    auto& clips = engine::ClipLibrary::Shared();
    // Names without a clip are dropped, so the list holds no null entries but may end up empty, in
    // which case GetSound returns null.
    for (const auto& name : json.Get<std::vector<std::string>>("attackClips", {}))
        if (auto clip = clips.Get(name)) weapon.attackClips.push_back(std::move(clip));
    weapon.UsingTrailder = json.Get<bool>("UsingTrailder", false);
    // A trail spans two positions, so both are required once it is switched on; without a trail
    // either may stay empty.
    if (weapon.UsingTrailder && (weapon.TrailPosition1.empty() || weapon.TrailPosition2.empty()))
        json.Fail("UsingTrailder", "needs TrailPosition1 and TrailPosition2");
    weapon.Attachment = json.Get<std::string>("Attachment", "");
    return weapon;
}

} // namespace brawler
