/*
 * Gives the executable a static front to the game: it registers art, templates and scenes, passes
 * run options on, and reads a run's outcome from the live objects. The report methods keep no
 * state of their own; they look at the dialogs and singletons at call time, so the answers change
 * as the scene does.
 */
#include "game/scenes/GameSetup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/AdsService.h"
#include "game/art/GameArt.h"
#include "game/combat/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/endless/EndlessDialog.h"
#include "game/scenes/AutoPlayer.h"
#include "game/scenes/EndlessScene.h"
#include "game/scenes/EnemyTemplates.h"
#include "game/scenes/GalleryScene.h"
#include "game/scenes/GamePlayBoss.h"
#include "game/scenes/GamePlayScene.h"
#include "game/scenes/LuckyWheelScene.h"
#include "game/scenes/MainMenuScene.h"
#include "game/scenes/ManagerTemplates.h"
#include "game/scenes/ShopScene.h"
#include "game/ui/DialogAppearEffect.h"
#include "game/ui/GameplayUI.h"
#include "game/ui/LoseDialog.h"
#include "game/ui/StackAddGoldController.h"
#include "game/ui/WinDialog.h"

namespace brawler {
namespace {

template <class Dialog>
bool IsOpen(const engine::Ref<Dialog>& dialog) {
    // Asks for activity in the hierarchy, so a dialog under a switched-off parent counts as
    // closed.
    return dialog && dialog->gameObject().activeInHierarchy();
}

// The endless result dialog of the loaded scene, when it is up.
const EndlessDialog* OpenEndlessDialog() {
    const EndlessDialog* dialog = EndlessDialog::Shown.Get();
    return dialog && dialog->gameObject().activeInHierarchy() ? dialog : nullptr;
}

// The result dialog on show, if any.
const engine::GameObject* OpenResultDialog() {
    // The endless dialog comes first because it does not depend on GameplayUI; placed after the
    // null test below, it would be missed in a scene without one.
    if (const EndlessDialog* endless = OpenEndlessDialog()) return &endless->gameObject();
    if (!GameplayUI::Instance) return nullptr;
    const auto& ui = *GameplayUI::Instance;
    if (IsOpen(ui.winDialog)) return &ui.winDialog->gameObject();
    if (IsOpen(ui.loseDialog)) return &ui.loseDialog->gameObject();
    return nullptr;
}

} // namespace

void GameSetup::RegisterAll() {
    GameArt::Register();
    RegisterManagerTemplates();
    RegisterEnemyTemplates();
    RegisterBossTemplates();
    RegisterGalleryScene();
    RegisterMainMenuScene();
    RegisterGamePlayScene();
    RegisterEndlessScenes();
    RegisterShopScene();
    RegisterLuckyWheelScene();
}

void GameSetup::SetAutoplay(const std::string& mode) { AutoPlayer::SetMode(mode); }

void GameSetup::SetAdsOutcome(const std::string& outcome) {
    // An unknown word is logged and the outcome set before stays in force.
    if (const auto parsed = engine::ParseAdsOutcome(outcome)) engine::AdsService::SetOutcome(*parsed);
    else engine::Log::Error("Unknown advertisement outcome " + outcome);
}

void GameSetup::BeforeFrame() { AutoPlayer::Feed(); }

std::string GameSetup::Result() {
    // An endless run has no win: it ends with the fighter's death.
    if (OpenEndlessDialog()) return "lose";
    if (!GameplayUI::Instance) return "none";
    if (IsOpen(GameplayUI::Instance->winDialog)) return "win";
    if (IsOpen(GameplayUI::Instance->loseDialog)) return "lose";
    return "none";
}

// Also 0 when no GameManager exists, so zero does not prove that a fight ran.
int GameSetup::Kills() { return GameManager::Instance ? GameManager::Instance->Soul : 0; }

int GameSetup::Level() { return LevelManager::ChoiceLevel(); }

bool GameSetup::ResultSettled() {
    if (engine::AdsService::AnyAdShowing()) return false;
    // A dialog that has no DialogAppearEffect skips the wait below and counts as fully shown.
    const engine::GameObject* dialog = OpenResultDialog();
    if (!dialog) return false;
    // The dialog has finished coming into view.
    if (const auto* appear = dialog->Get<DialogAppearEffect>(); appear && !appear->Shown()) return false;
    // A scene without a coin counter has nothing to wait for and counts as settled.
    const auto& counter = StackAddGoldController::Instance;
    return !counter || counter->IsIdle();
}

} // namespace brawler
