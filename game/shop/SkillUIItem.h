#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Wallet.h"
#include "game/widgets/FlashNote.h"

namespace brawler {

class SkillInfo;

// One skill in the shop's skill tab: bought (any number of times) and upgraded
// straight from its buttons, without confirmation. A skill the player has not
// reached yet shows its disabled icon, the level it opens at in red, and both
// buttons off; a maxed one keeps its buy button and shows "Max Level". A buy or an
// upgrade the balance cannot pay shakes its button and says "Not enough coins".
class SkillUIItem : public engine::Component {
public:
    static constexpr engine::Color kLockedRed{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr engine::Color kUnlockedGreen{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr float kCaptionSize = 26.0f;

    engine::Ref<engine::Image> skillIconImage;
    engine::Ref<engine::Text> skillName;
    engine::Ref<engine::Text> lockAtLevelText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Text> numberText;
    engine::Ref<engine::Button> upgradeButton;
    engine::Ref<engine::Button> buyButton;
    engine::Ref<FlashNote> shortNote;
    std::string skill;   // the SkillName of the skill shown

    void Awake() override;
    void OnDestroy() override;

    void Setup(const SkillInfo& info);
    void OnBuyClick();
    void OnUpgradeClick();

private:
    const SkillInfo* Skill() const;
    static void SetCaption(const engine::Ref<engine::Button>& button, const std::string& caption);
    void AnswerShort(Wallet::Purchase outcome, const engine::Ref<engine::Button>& pressed) const;
};

} // namespace brawler
