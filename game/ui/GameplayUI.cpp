/*
 * Connects the level scene's announcements and button presses to its dialogs, its top bar and
 * scene loads. Awake publishes Instance and subscribes to the level flow and the duel; OnDestroy
 * undoes both, so a handler added in one needs its removal in the other. A due result hands its
 * payout to the dialog that shows it, while the coin pop-up owns a payout of its own, settled when
 * the rise ends or this component is destroyed.
 */
#include "game/ui/GameplayUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/core/World.h"
#include "game/boss/BossSceneController.h"
#include "game/combat/GameManager.h"
#include "game/core/GameInfo.h"
#include "game/core/SceneGate.h"
#include "game/core/SceneNames.h"
#include "game/services/LeaderboardFront.h"
#include "game/ui/LoseDialog.h"
#include "game/ui/PauseDialog.h"
#include "game/ui/SelectMapDialog.h"
#include "game/ui/TopUIDrop.h"
#include "game/ui/WinDialog.h"

namespace brawler {
namespace {

// A missing part counts as not shown, so a scene without the map or a result dialog can still be
// paused.
template <class T>
bool IsShown(const engine::Ref<T>& part) {
    return part && part->gameObject().activeInHierarchy();
}

} // namespace

void GameplayUI::Awake() {
    Instance = this;
    if (pauseButton) pauseButton->onClick.Add(this, &GameplayUI::OnPauseButtonClicked);
    if (coinEffectText) {
        // Taken before any pop-up has moved the label, so each later one can start again from the
        // same place.
        StartCoinEffectPos = coinEffectText->transform().position();
        coinEffectText->gameObject().SetActive(false);
    }
    // IsNew is false after ReplayClick, for example: the scene then goes straight into play and
    // has no use for the back button.
    if (!GameInfo::IsNew().Value()) BackButtonOut();
    if (engine::Button* back = BackButton()) back->onClick.Add(this, &GameplayUI::OnBackButtonClick);
    GameManager::OnLevelMap.Add(this, &GameplayUI::ShowMapSelectDialog);
    GameManager::OnGameStarted.Add(this, &GameplayUI::GameManager_OnGameStarted);
    GameManager::OnWinDue.Add(this, &GameplayUI::Fight_OnWinDue);
    GameManager::OnLoseDue.Add(this, &GameplayUI::Fight_OnLoseDue);
    BossSceneController::OnWinDue.Add(this, &GameplayUI::Fight_OnWinDue);
    BossSceneController::OnLoseDue.Add(this, &GameplayUI::Fight_OnLoseDue);
}

void GameplayUI::OnDestroy() {
    coinEffectPayout_.Settle();
    if (pauseButton) pauseButton->onClick.Remove(this, &GameplayUI::OnPauseButtonClicked);
    if (engine::Button* back = BackButton()) back->onClick.Remove(this, &GameplayUI::OnBackButtonClick);
    GameManager::OnLevelMap.Remove(this, &GameplayUI::ShowMapSelectDialog);
    GameManager::OnGameStarted.Remove(this, &GameplayUI::GameManager_OnGameStarted);
    GameManager::OnWinDue.Remove(this, &GameplayUI::Fight_OnWinDue);
    GameManager::OnLoseDue.Remove(this, &GameplayUI::Fight_OnLoseDue);
    BossSceneController::OnWinDue.Remove(this, &GameplayUI::Fight_OnWinDue);
    BossSceneController::OnLoseDue.Remove(this, &GameplayUI::Fight_OnLoseDue);
    // Another GameplayUI may have put itself into Instance since; its entry must stay.
    if (Instance == this) Instance.Reset();
}

void GameplayUI::Update() {
    // On a desktop, Escape pauses a level under way and resumes it again; over the
    // level map it goes back to the menu, as the map's home button does.
    if (!engine::Input::KeyDown(engine::Key::Escape)) return;
    if (IsShown(selectMapDialog)) {
        OnBackButtonClick();
        return;
    }
    if (!pauseDialog) return;
    // Resuming hides the dialog at once, so Escape pressed during the resume countdown takes the
    // other branch and can pause again.
    if (pauseDialog->IsOpen()) pauseDialog->OnResumeButtonClicked();
    else if (CanPause()) OnPauseButtonClicked();
}

bool GameplayUI::CanPause() const {
    return !IsShown(selectMapDialog) && !IsShown(winDialog) && !IsShown(loseDialog);
}

engine::Button* GameplayUI::BackButton() const {
    // The lookup also runs after BackButtonOut may have hidden the object, so inactive children
    // are searched too.
    return backButtonGo ? backButtonGo->GetInChildren<engine::Button>(true) : nullptr;
}

void GameplayUI::ShowMapSelectDialog(bool show) {
    if (selectMapDialog) selectMapDialog->gameObject().SetActive(show);
}

void GameplayUI::ShowWinDialog(int coin) {
    if (winDialog) winDialog->Show(coin);
}

void GameplayUI::ShowLoseDialog(int coin) {
    if (loseDialog) loseDialog->Show(coin);
}

// Without a dialog the payout stays with its sender, which is why the check comes before HandOver:
// handing over first would leave no dialog here to count the coins in.
void GameplayUI::Fight_OnWinDue(int coin, PendingPayout& payout) {
    if (!winDialog) return;
    payout.HandOver();
    winDialog->Show(coin);
}

void GameplayUI::Fight_OnLoseDue(int coin, PendingPayout& payout) {
    if (!loseDialog) return;
    payout.HandOver();
    loseDialog->Show(coin);
}

void GameplayUI::GameManager_OnGameStarted() {
    if (TopUIDrop* top = gameObject().world().FindObjectOfType<TopUIDrop>()) top->Show();
}

void GameplayUI::BackButtonOut() {
    if (backButtonGo) backButtonGo->SetActive(false);
}

void GameplayUI::GoShop() { SceneGate::Load(SceneNames::kShop); }

void GameplayUI::GoMainMenu() { SceneGate::Load(SceneNames::kMainMenu); }

void GameplayUI::BackButtonClick() { SceneGate::Load(SceneNames::kMainMenu); }

// Puts time back to normal in case the game was stopped, and clears IsNew before the load because
// the new scene's Awake reads it.
void GameplayUI::ReplayClick() {
    engine::Time::SetTimeScale(1.0f);
    GameInfo::IsNew().Value(false);
    SceneGate::Load(SceneNames::kGamePlay);
}

void GameplayUI::Leaderboard() {
    LeaderboardFront::Show();
}

void GameplayUI::AddCoinWithEffect(int Coin) {
    engine::Text* label = coinEffectText.Get();
    if (!label) return;
    // Owed at once, paid when the pop-up ends, or when the display goes first.
    coinEffectPayout_.Decide(Coin);
    label->gameObject().SetActive(true);
    label->SetText("+" + std::to_string(Coin));
    // The rise is relative and leaves the label 20 units higher, so it is put back first: from y
    // 300 it goes to 280 each time.
    label->transform().SetPosition(StartCoinEffectPos);
    // Up the screen: interface y grows downwards.
    engine::Tweens::MoveY(label->gameObject(), -COIN_EFFECT_RISE, COIN_EFFECT_TIME)
        .SetRelative()
        .SetTarget(*this)
        .OnComplete([this] {
            coinEffectPayout_.Settle();
            if (coinEffectText) coinEffectText->gameObject().SetActive(false);
        });
}

void GameplayUI::OnPauseButtonClicked() {
    if (pauseDialog) pauseDialog->Show();
}

void GameplayUI::OnBackButtonClick() { SceneGate::Load(SceneNames::kMainMenu); }

} // namespace brawler
