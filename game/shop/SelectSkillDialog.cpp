/*
 * Connects the dialog's close and play buttons and fills in its texts when it starts. The stage
 * display is looked up among the children in Awake, so it is ready when Start writes the chosen
 * level.
 */
#include "game/shop/SelectSkillDialog.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/core/LevelManager.h"
#include "game/presentation/StageNumber.h"

namespace brawler {

void SelectSkillDialog::Awake() {
    if (closeButton) closeButton->onClick.Add(this, &SelectSkillDialog::OnCloseClick);
    if (playButton) playButton->onClick.Add(this, &SelectSkillDialog::OnPlayClick);
    stageNumber = gameObject().GetInChildren<StageNumber>(true);
}

void SelectSkillDialog::Start() {
    if (descriptionText) descriptionText->SetText("Description");
    // The display shows two digits.
    if (stageNumber) stageNumber->SetNumber(std::clamp(LevelManager::ChoiceLevel(), 0, 99));
}

void SelectSkillDialog::OnDestroy() {
    if (closeButton) closeButton->onClick.Remove(this, &SelectSkillDialog::OnCloseClick);
    if (playButton) playButton->onClick.Remove(this, &SelectSkillDialog::OnPlayClick);
}

// Closing deactivates the object, and the button handlers stay attached until OnDestroy.
void SelectSkillDialog::OnCloseClick() { gameObject().SetActive(false); }

} // namespace brawler
