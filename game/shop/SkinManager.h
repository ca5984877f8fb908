#pragma once
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/PerProcess.h"
#include "game/core/Singleton.h"
#include "game/shop/SkinInfo.h"

namespace brawler {

// The skin catalogue: every asset of the "Skins" folder, loaded once when the
// catalogue is first needed, and the current skin, kept in the settings store under
// "Current_Skins" (default "-1"). The catalogue must always hold a skin "-1".
class SkinManager : public Singleton<SkinManager> {
    // What the class keeps for the whole run; its handles below name its members.
    struct State {
        engine::Event<> OnSkinChanged;
    };

public:
    static const char* ClassName() { return "SkinManager"; }

    static constexpr engine::PerProcess<&State::OnSkinChanged> OnSkinChanged{};
    static constexpr const char* RESOURCE_PATH = "Skins";
    static constexpr const char* DEFAULT_SKIN_ID = "-1";
    static constexpr const char* CURRENT_SKIN_KEY = "Current_Skins";

    std::optional<SkinInfo> defaulSkin;
    std::vector<SkinInfo> skins;

    void Awake() override;

    // Read anew from the store on every call. A stored ID the catalogue no longer
    // has (an old save) is reported once and reads as the default skin; throws
    // std::out_of_range only when the default skin itself is missing.
    const SkinInfo& CurrentSkin() const;
    // Null stores DEFAULT_SKIN_ID. Raises OnSkinChanged every time.
    void CurrentSkin(const SkinInfo* value);
    // Stores the current skin without announcing it (inside a purchase; the
    // announcement follows once the purchase has committed).
    void StoreCurrentSkin(const SkinInfo* value);
    // Matches on ID (not on SkinName); throws std::out_of_range
    // ("Skin ID:  <id> not exist!!") when there is none.
    const SkinInfo& GetSkinInfoBySkinName(const std::string& ID) const;
    void UnlockSkin(const SkinInfo& skin);

    void Load();

private:
    mutable std::set<std::string> reportedMissing_;
};

} // namespace brawler
