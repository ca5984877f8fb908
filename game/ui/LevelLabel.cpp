#include "game/ui/LevelLabel.h"

#include "engine/core/GameObject.h"
#include "game/core/LevelManager.h"

namespace brawler {

void LevelLabel::Awake() {
    if (!label) label = gameObject().Get<engine::Text>();
}

void LevelLabel::Update() {
    if (label) label->SetText(TextFor(LevelManager::ChoiceLevel()));
}

std::string LevelLabel::TextFor(int level) {
    if (level % 10 == 0) return "BOSS " + std::to_string(level / 10);
    return "LEVEL " + std::to_string(level);
}

} // namespace brawler
