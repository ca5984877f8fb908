#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/shop/WeaponAnimation.h"
#include "game/shop/WeaponBossAnimation.h"

namespace engine {
class JsonReader;
}

namespace brawler {

// A weapon of the catalogue, as authored in assets/Weapons/<n>.json: its shop
// look and price, the fighter's extra reach, the animations it fights with, the
// bones its trail spans and the sounds of its blows. Attachment names the drawing
// the fighter's "weapon" slot shows. Whether it is locked lives in the settings
// store under "Weapon_<ID>" (1 locked, 0 bought), not in the asset.
class WeaponInfo {
public:
    bool InitLock = true;
    std::string Icon;          // sprite names of the SpriteLibrary
    std::string Icon_Current;
    std::string Icon_Lock;
    std::string ID;
    std::string DisplayName;
    std::string Description;
    std::string TrailPosition1;
    std::string TrailPosition2;
    int Price = 0;
    float Range = 0.0f;
    WeaponAnimation Animations;
    WeaponBossAnimation bossAttackAnimation;
    std::vector<engine::ClipRef> attackClips;
    bool UsingTrailder = false;
    std::string Attachment;

    // Locked while the asset says InitLock and the weapon has not been bought.
    bool IsLock() const;
    void IsLock(bool locked);
    bool IsCurrent() const;
    // A random clip of attackClips; null when the weapon has none.
    engine::ClipRef GetSound() const;

    std::string LockKey() const { return "Weapon_" + ID; }

    // Reads one weapon asset; throws engine::AssetError naming the file and field.
    // Clips are looked up by name in the shared clip library.
    static WeaponInfo Read(const engine::JsonReader& json);
};

} // namespace brawler
