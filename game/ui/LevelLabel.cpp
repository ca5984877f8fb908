/*
 * Keeps a text in step with the chosen level while enabled: it shows the current level at once,
 * then follows the change event until disabled.
 */
#include "game/ui/LevelLabel.h"

#include "engine/core/GameObject.h"
#include "game/core/LevelManager.h"

namespace brawler {

void LevelLabel::Awake() {
    // A label assigned beforehand wins over the text on this object.
    if (!label) label = gameObject().Get<engine::Text>();
}

void LevelLabel::OnEnable() {
    Show(LevelManager::ChoiceLevel());
    LevelManager::ChoiceLevelChanged.Add(this, &LevelLabel::Show);
}

void LevelLabel::OnDisable() { LevelManager::ChoiceLevelChanged.Remove(this, &LevelLabel::Show); }

void LevelLabel::Show(int level) {
    if (label) label->SetText(TextFor(level));
}

std::string LevelLabel::TextFor(int level) {
    if (LevelManager::IsBossLevel(level)) return "BOSS " + std::to_string(LevelManager::BossNumber(level));
    return "LEVEL " + std::to_string(level);
}

} // namespace brawler
