/*
 * Connects the buttons of the endless scenes to their actions and keeps pausing and restarting in
 * step with the run. Bind() hooks up the four buttons in Awake() and unhooks them in OnDestroy().
 * The button and Escape open the pause dialog through the same check, and Replay() corrects the
 * stored wave number before it reloads the scene.
 */
#include "game/endless/EndlessUI.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/core/EndlessRun.h"
#include "game/core/GameInfo.h"
#include "game/core/SceneGate.h"
#include "game/core/SceneNames.h"
#include "game/endless/EndlessBossSceneController.h"
#include "game/endless/EndlessDialog.h"
#include "game/endless/EndlessSceneController.h"
#include "game/services/LeaderboardFront.h"
#include "game/ui/PauseDialog.h"

namespace brawler {

void EndlessUI::Awake() { Bind(true); }

void EndlessUI::OnDestroy() { Bind(false); }

void EndlessUI::Bind(bool on) {
    // A repeated call with the same state does nothing, so no handler is added twice. One table
    // serves both directions, which keeps each removal matched to its addition.
    if (on == bound_) return;
    bound_ = on;
    const std::pair<engine::Ref<engine::Button>*, void (EndlessUI::*)()> actions[] = {
        {&pauseButton, &EndlessUI::OnPauseButtonClicked},
        {&leaderboardButton, &EndlessUI::Leaderboard},
        {&replayButton, &EndlessUI::Replay},
        {&homeButton, &EndlessUI::GoMainMenu},
    };
    for (const auto& [button, action] : actions) {
        if (!*button) continue;
        if (on) (*button)->onClick.Add(this, action);
        else (*button)->onClick.Remove(this, action);
    }
}

void EndlessUI::Update() {
    // On a desktop, Escape pauses the run and resumes it again.
    if (!engine::Input::KeyDown(engine::Key::Escape) || !pauseDialog) return;
    if (pauseDialog->IsOpen()) pauseDialog->OnResumeButtonClicked();
    else OnPauseButtonClicked();
}

// Without a result dialog assigned, pausing stays allowed.
bool EndlessUI::CanPause() const { return !(endlessDialog && endlessDialog->PayoutDecided()); }

void EndlessUI::OnPauseButtonClicked() {
    if (pauseDialog && CanPause()) pauseDialog->Show();
}

void EndlessUI::GoMainMenu() {
    // The time scale goes back to 1 first, so the next scene does not start slowed or stopped.
    engine::Time::SetTimeScale(1.0f);
    SceneGate::Load(SceneNames::kMainMenu);
}

void EndlessUI::Leaderboard() {
    LeaderboardFront::Show();
}

void EndlessUI::Replay() {
    engine::Time::SetTimeScale(1.0f);
    // The reloaded scene begins the wave after the stored one: a wave left unfinished
    // is fought again rather than passed for nothing.
    const bool unfinished = (sceneController && sceneController->WaveInProgress()) ||
                            (bossSceneController && bossSceneController->ChainInProgress());
    const int wave = EndlessRun::Wave();
    // Quitting during wave 7 stores 6, and the reload begins 7 again; between waves 7 stays and 8
    // begins. The test for 0 keeps the count from going negative.
    if (unfinished && wave > 0) EndlessRun::Wave(wave - 1);
    SceneGate::Load(SceneNames::kEndless);
}

} // namespace brawler
