/*
 * Shows one level as reached or locked and, on a tap, either starts it or says what blocks it.
 * Setup stores the level and dresses the button; both the look and the tap rely on Reached, which
 * asks LevelManager for the current level each time. Setup should run before Start, because level_
 * begins at 0 and would count as reached for any current level from 0 up.
 */
#include "game/ui/LevelUIItem.h"

#include "engine/ui/Animator.h"
#include "game/combat/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/ui/GameplayUI.h"

namespace brawler {

void LevelUIItem::Awake() {
    if (selectButton) selectButton->onClick.Add(this, &LevelUIItem::OnSelectButtonClicked);
}

void LevelUIItem::Start() {
    // A reached segment gets its "Line" look ready, but its animator stays off, so
    // the path shows without motion.
    if (!line || !Reached()) return;
    if (auto* animator = line->GetInChildren<engine::Animator>(true); animator && animator->HasState("Line"))
        animator->Play("Line");
}

void LevelUIItem::OnDestroy() {
    if (selectButton) selectButton->onClick.Remove(this, &LevelUIItem::OnSelectButtonClicked);
}

bool LevelUIItem::Reached() const { return level_ <= LevelManager::CurrentLevel(); }

void LevelUIItem::Setup(int level) {
    // Stored first because Reached reads it below.
    Level(level);
    if (line) {
        if (!Reached())
            if (auto* image = line->GetInChildren<engine::Image>(true)) image->color = engine::Color::Black();
        if (auto* animator = line->GetInChildren<engine::Animator>(true)) animator->SetEnabled(false);
    }
    if (levelText) levelText->SetText(GetDisplayLevel(level));
    const bool reached = Reached();
    if (stateImage) stateImage->SetSprite(reached ? completeSprite : lockSprite);
    if (levelText) levelText->gameObject().SetActive(reached);
    if (LevelManager::IsBossLevel(level) && levelText) levelText->SetText("");
}

void LevelUIItem::OnSelectButtonClicked() {
    if (!Reached()) {
        // Unreached levels cannot be started; the press is answered with the reason.
        if (lockedNote) lockedNote->Answer(LockedReason(LevelManager::CurrentLevel()), &gameObject());
        return;
    }
    // The choice is set before StartGame so that the level is already known when the game starts.
    LevelManager::ChoiceLevel(level_);
    if (GameplayUI* ui = GameplayUI::Instance.Get()) ui->ShowMapSelectDialog(false);
    if (GameManager* game = GameManager::Instance.Get()) game->StartGame();
    if (GameplayUI* ui = GameplayUI::Instance.Get()) ui->BackButtonOut();
}

std::string LevelUIItem::GetDisplayLevel(int level) {
    return std::to_string(level / 10 + 1) + "." + std::to_string(level % 10);
}

// Names the current level, not the one tapped: with 13 current, a tap on 25 still answers "Beat
// level 2.3 first".
std::string LevelUIItem::LockedReason(int currentLevel) {
    if (LevelManager::IsBossLevel(currentLevel)) return "Beat the boss first";
    return "Beat level " + GetDisplayLevel(currentLevel) + " first";
}

} // namespace brawler
