#pragma once
#include <string>

namespace engine {
class JsonReader;
}

namespace brawler {

// A look of the fighter, as authored in assets/Skins/<n>.json: the skeleton skin it
// selects, its shop sprites, name and price. Whether it is locked lives in the
// settings store under "SKIN_<ID>" (1 locked, 0 bought), not in the asset.
class SkinInfo {
public:
    std::string ID;
    std::string Icon;          // sprite names of the SpriteLibrary
    std::string Icon_Lock;
    std::string Icon_Select;
    bool InitLock = true;
    std::string DisplayName;
    std::string SkinName;
    std::string Description;
    int Price = 0;

    // Locked while the asset says InitLock and the skin has not been bought.
    bool IsLock() const;
    void IsLock(bool locked);
    bool IsCurrent() const;

    std::string LockKey() const { return "SKIN_" + ID; }

    // Reads one skin asset; throws engine::AssetError naming the file and field.
    static SkinInfo Read(const engine::JsonReader& json);
};

} // namespace brawler
