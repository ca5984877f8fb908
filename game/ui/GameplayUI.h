#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace brawler {

class SelectMapDialog;
class WinDialog;
class LoseDialog;
class PauseDialog;

// The display of the level-mode scene: hosts the level map and the result and pause
// dialogs, owns the pause and back-to-menu buttons, offers the scene-change actions
// and the floating coin pop-up.
class GameplayUI : public engine::Component {
public:
    static inline engine::Ref<GameplayUI> Instance;

    engine::Ref<SelectMapDialog> selectMapDialog;
    engine::Ref<WinDialog> winDialog;
    engine::Ref<LoseDialog> loseDialog;
    engine::Ref<PauseDialog> pauseDialog;
    engine::Ref<engine::Button> pauseButton;
    engine::Ref<engine::Text> coinEffectText;
    engine::Vec2 StartCoinEffectPos;
    engine::Ref<engine::GameObject> backButtonGo;

    void Awake() override;
    void OnDestroy() override;

    void ShowMapSelectDialog(bool show);
    void ShowWinDialog(int coin);
    void ShowLoseDialog(int coin);
    void BackButtonOut();

    void GoShop();
    void GoMainMenu();
    void BackButtonClick();
    void ReplayClick();
    void Leaderboard();
    void AddCoinWithEffect(int Coin);

    void OnPauseButtonClicked();
    void OnBackButtonClick();
};

} // namespace brawler
