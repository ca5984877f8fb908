#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace brawler {

class EndlessBossSceneController;
class EndlessDialog;
class EndlessSceneController;
class PauseDialog;

// The scene actions of an endless run, in "Endless" and in "EndlessBoss": the pause
// button (with Escape on a desktop), the leaderboard button, and the pause dialog's
// restart and quit. Pausing is refused once the run is over (its result is on its way
// or on show). Replay() restarts the wave being fought and leaves the count of the
// waves already beaten as it is; only the result dialog's replay starts a new run.
class EndlessUI : public engine::Component {
public:
    engine::Ref<engine::Button> pauseButton;
    engine::Ref<PauseDialog> pauseDialog;
    engine::Ref<engine::Button> leaderboardButton;
    engine::Ref<engine::Button> replayButton;
    engine::Ref<engine::Button> homeButton;
    engine::Ref<EndlessDialog> endlessDialog;
    // The scene's flow (one of the two): whether its wave is still being fought.
    engine::Ref<EndlessSceneController> sceneController;
    engine::Ref<EndlessBossSceneController> bossSceneController;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void OnPauseButtonClicked();
    void GoMainMenu();
    void Leaderboard();
    void Replay();

private:
    bool CanPause() const;
    void Bind(bool on);

    bool bound_ = false;
};

} // namespace brawler
