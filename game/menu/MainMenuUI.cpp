/*
 * Starts the main menu and leads from it to the other scenes. Each scene button passes through
 * BeginLoading(), which lets a single load through and sets the flag that refuses later taps. Only
 * then do the handlers set up the mode of play and ask SceneGate for the scene. AtRest() reads the
 * same flag to tell whether the menu is idle.
 */
#include "game/menu/MainMenuUI.h"

#include "engine/core/SceneManager.h"
#include "engine/services/AdsService.h"
#include "engine/store/SettingsStore.h"
#include "engine/tween/TweenManager.h"
#include "game/core/EndlessRun.h"
#include "game/core/GameInfo.h"
#include "game/core/LevelManager.h"
#include "game/core/Logic.h"
#include "game/core/SceneGate.h"
#include "game/core/SceneNames.h"
#include "game/core/Wallet.h"
#include "game/core/SoundManager.h"
#include "game/services/AdsFront.h"

namespace brawler {

void MainMenuUI::Awake() {
    Instance = this;
    // The wipe comes before the test values are written, so with both switches on those values
    // survive.
    if (IsDeleteAllData) engine::SettingsStore::Current().DeleteAll();
    // The handlers do not follow the button names: endlessButton starts the GamePlay scene and
    // arenaButton the endless run.
    if (endlessButton) endlessButton->onClick.Add(this, &MainMenuUI::DiMapClicked);
    if (arenaButton) arenaButton->onClick.Add(this, &MainMenuUI::EndLessClicked);
    if (shopButton) shopButton->onClick.Add(this, &MainMenuUI::ShopButtonClicked);
    if (loadingGo) loadingGo->SetActive(false);
    if (IsTest) {
        Wallet::Reset(TEST_COINS);
        LevelManager::CurrentLevel(TEST_LEVEL);
    }
    if (testGo) testGo->SetActive(IsTest);
}

void MainMenuUI::Start() {
    if (const SoundManager* sound = SoundManager::Instance.Get()) sound->PlayMenuBackgroundMusic();
}

void MainMenuUI::OnDestroy() {
    // Instance is cleared only if it still points here, so a newer menu that has already
    // registered keeps its place.
    if (Instance.Get() == this) Instance = {};
    if (endlessButton) endlessButton->onClick.Remove(this, &MainMenuUI::DiMapClicked);
    if (arenaButton) arenaButton->onClick.Remove(this, &MainMenuUI::EndLessClicked);
    if (shopButton) shopButton->onClick.Remove(this, &MainMenuUI::ShopButtonClicked);
}

bool MainMenuUI::AtRest() {
    const MainMenuUI* menu = Instance.Get();
    if (!menu || !menu->gameObject().activeInHierarchy() || menu->isLoadingScence) return false;
    if (engine::SceneManager::IsLoading() || engine::AdsService::AnyAdShowing()) return false;
    if (menu->rewardUI && menu->rewardUI->activeInHierarchy()) return false;
    return engine::TweenManager::EndingCount() == 0;
}

bool MainMenuUI::BeginLoading(const char* scene) {
    if (isLoadingScence) return false;
    // Availability is tested before the flag is set, so a refused scene leaves the other buttons
    // working.
    if (!SceneGate::Available(scene)) return false;
    isLoadingScence = true;
    return true;
}

void MainMenuUI::ShowLoading() const {
    if (loadingGo) loadingGo->SetActive(true);
}

void MainMenuUI::DiMapClicked() {
    // This comes first so that a refused tap changes neither the mode nor the banner.
    if (!BeginLoading(SceneNames::kGamePlay)) return;
    Logic::IsEndLess = false;
    GameInfo::IsNew().Value(true);
    AdsFront::DestroyBanner();
    ShowLoading();
    SceneGate::LoadAsync(SceneNames::kGamePlay);
}

void MainMenuUI::EndLessClicked() {
    if (!BeginLoading(SceneNames::kEndless)) return;
    Logic::IsEndLess = true;
    // The endless scene begins the wave after the stored one, so 0 makes a new run start at wave
    // 1.
    EndlessRun::Wave(0);
    AdsFront::DestroyBanner();
    ShowLoading();
    SceneGate::LoadAsync(SceneNames::kEndless);
}

void MainMenuUI::ShopButtonClicked() {
    if (!BeginLoading(SceneNames::kShop)) return;
    AdsFront::DestroyBanner();
    ShowLoading();
    SceneGate::LoadAsync(SceneNames::kShop);
}

void MainMenuUI::SpinButtonClicked() {
    if (!BeginLoading(SceneNames::kLuckyWheel)) return;
    // Unlike the other buttons, this one uses the plain load, without the overlay, and leaves the
    // banner alone.
    SceneGate::Load(SceneNames::kLuckyWheel);
}

} // namespace brawler
