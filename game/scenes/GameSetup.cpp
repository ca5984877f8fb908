#include "game/scenes/GameSetup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/AdsService.h"
#include "game/combat/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/scenes/AutoPlayer.h"
#include "game/scenes/EnemyTemplates.h"
#include "game/scenes/GalleryScene.h"
#include "game/scenes/GamePlayBoss.h"
#include "game/scenes/GamePlayScene.h"
#include "game/scenes/LuckyWheelScene.h"
#include "game/scenes/MainMenuScene.h"
#include "game/scenes/ManagerTemplates.h"
#include "game/ui/DialogAppearEffect.h"
#include "game/ui/GameplayUI.h"
#include "game/ui/LoseDialog.h"
#include "game/ui/StackAddGoldController.h"
#include "game/ui/WinDialog.h"

namespace brawler {
namespace {

template <class Dialog>
bool IsOpen(const engine::Ref<Dialog>& dialog) {
    return dialog && dialog->gameObject().activeInHierarchy();
}

} // namespace

void GameSetup::RegisterAll() {
    RegisterManagerTemplates();
    RegisterEnemyTemplates();
    RegisterBossTemplates();
    RegisterGalleryScene();
    RegisterMainMenuScene();
    RegisterGamePlayScene();
    RegisterLuckyWheelScene();
}

void GameSetup::SetAutoplay(const std::string& mode) { AutoPlayer::SetMode(mode); }

void GameSetup::SetAdsOutcome(const std::string& outcome) {
    if (const auto parsed = engine::ParseAdsOutcome(outcome)) engine::AdsService::SetOutcome(*parsed);
    else engine::Log::Error("Unknown advertisement outcome " + outcome);
}

void GameSetup::BeforeFrame() { AutoPlayer::Feed(); }

std::string GameSetup::Result() {
    if (!GameplayUI::Instance) return "none";
    if (IsOpen(GameplayUI::Instance->winDialog)) return "win";
    if (IsOpen(GameplayUI::Instance->loseDialog)) return "lose";
    return "none";
}

int GameSetup::Kills() { return GameManager::Instance ? GameManager::Instance->Soul : 0; }

int GameSetup::Level() { return LevelManager::ChoiceLevel(); }

bool GameSetup::ResultSettled() {
    if (Result() == "none" || engine::AdsService::AnyAdShowing()) return false;
    // The dialog has finished coming into view.
    const auto& ui = *GameplayUI::Instance;
    const engine::GameObject& dialog =
        IsOpen(ui.winDialog) ? ui.winDialog->gameObject() : ui.loseDialog->gameObject();
    if (const auto* appear = dialog.Get<DialogAppearEffect>(); appear && !appear->Shown()) return false;
    const auto& counter = StackAddGoldController::Instance;
    return !counter || counter->IsIdle();
}

} // namespace brawler
