#pragma once
#include "engine/core/Component.h"
#include "engine/core/PerProcess.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/PendingPayout.h"

namespace brawler {

class SelectMapDialog;
class WinDialog;
class LoseDialog;
class PauseDialog;

// The display of the level-mode scene: hosts the level map and the result and pause
// dialogs, owns the pause and back-to-menu buttons, offers the scene-change actions
// and the floating coin pop-up. Two modes: map mode (the scene opened on the level
// map: map and back button shown) and play mode (both hidden); map mode ends when a
// level is chosen. Escape pauses and resumes a level on a desktop. It follows the
// fight through what the level flow and the duel announce: the map or a direct
// start, the start of the fight (the top bar slides in) and the result.
class GameplayUI : public engine::Component {
    // What the class keeps for the whole run; its handles below name its members.
    struct State {
        engine::Ref<GameplayUI> Instance;
    };

public:
    static constexpr engine::PerProcess<&State::Instance> Instance{};

    engine::Ref<SelectMapDialog> selectMapDialog;
    engine::Ref<WinDialog> winDialog;
    engine::Ref<LoseDialog> loseDialog;
    engine::Ref<PauseDialog> pauseDialog;
    engine::Ref<engine::Button> pauseButton;
    engine::Ref<engine::Text> coinEffectText;
    engine::Vec2 StartCoinEffectPos;
    engine::Ref<engine::GameObject> backButtonGo;

    // The coin pop-up rises this many interface units over this many seconds.
    static constexpr float COIN_EFFECT_RISE = 20.0f;
    static constexpr float COIN_EFFECT_TIME = 0.4f;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void ShowMapSelectDialog(bool show);
    void ShowWinDialog(int coin);
    void ShowLoseDialog(int coin);
    // A fight's result is due: the dialog shows it and counts the payout in.
    void Fight_OnWinDue(int coin, PendingPayout& payout);
    void Fight_OnLoseDue(int coin, PendingPayout& payout);
    void GameManager_OnGameStarted();
    void BackButtonOut();

    void GoShop();
    void GoMainMenu();
    void BackButtonClick();
    void ReplayClick();
    void Leaderboard();
    void AddCoinWithEffect(int Coin);

    void OnPauseButtonClicked();
    void OnBackButtonClick();

private:
    // Neither the map nor a result dialog is up.
    bool CanPause() const;
    engine::Button* BackButton() const;

    PendingPayout coinEffectPayout_;
};

} // namespace brawler
