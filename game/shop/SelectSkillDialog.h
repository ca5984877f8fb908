#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace brawler {

class StageNumber;

// The skill-slot dialog: the skills to drag, the three slots, the number of the
// chosen level and a description. Its close button hides it; its play button starts
// nothing (no fight reads the slots).
class SelectSkillDialog : public engine::Component {
public:
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<StageNumber> stageNumber;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnCloseClick();
    void OnPlayClick() {}
};

} // namespace brawler
