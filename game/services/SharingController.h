#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/services/ServiceResult.h"
#include "engine/services/ShareContent.h"
#include "engine/ui/Button.h"

namespace brawler {

// The share button's front: opens the system share sheet with the slogan, the link
// of the game's store listing and a small red image, and tells the player how it
// went in a "Result" dialog.
class SharingController : public engine::Component {
public:
    static constexpr const char* kSlogan = "DESTROY ALL ENMIES AND BECOME A LEGEND HERO";
    // The settings entry that holds the store listing's link, and its value when unset.
    static constexpr const char* kLinkKey = "StoreListingLink";
    static constexpr const char* kDefaultLink = "https://tarnwick.games/brawler";
    static constexpr int kImageSize = 32;

    engine::Ref<engine::Button> m_SystemSharingDialog;

    void Start() override;
    void OnDestroy() override;

    engine::ShareContent MakeSharingBuilder() const;
    void PrintSharingResult(const engine::ServiceResult& result);
    void Share();
    static std::string StoreLink();
};

} // namespace brawler
