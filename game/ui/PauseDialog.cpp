/*
 * Opening sets the time scale to 0, and either button brings it back, directly or through the
 * countdown. The click handlers stay attached while the dialog is hidden, since they are added in
 * Awake and removed in OnDestroy.
 */
#include "game/ui/PauseDialog.h"

#include "engine/core/Time.h"
#include "game/core/SceneGate.h"
#include "game/core/SceneNames.h"

namespace brawler {

void PauseDialog::Awake() {
    if (resumeButton) resumeButton->onClick.Add(this, &PauseDialog::OnResumeButtonClicked);
    if (resetButton) resetButton->onClick.Add(this, &PauseDialog::OnResetButtonClicked);
}

void PauseDialog::OnDestroy() {
    if (resumeButton) resumeButton->onClick.Remove(this, &PauseDialog::OnResumeButtonClicked);
    if (resetButton) resetButton->onClick.Remove(this, &PauseDialog::OnResetButtonClicked);
}

void PauseDialog::Show() {
    // A countdown still running from the last resume would otherwise start time again under the
    // open dialog.
    if (resumeCountdown) resumeCountdown->Cancel();
    engine::Time::SetTimeScale(0.0f);
    gameObject().SetActive(true);
}

bool PauseDialog::IsOpen() const { return gameObject().activeInHierarchy(); }

void PauseDialog::OnResumeButtonClicked() {
    gameObject().SetActive(false);
    if (resumeCountdown) resumeCountdown->Begin();
    else engine::Time::SetTimeScale(1.0f);
}

void PauseDialog::OnResetButtonClicked() {
    if (resumeCountdown) resumeCountdown->Cancel();
    engine::Time::SetTimeScale(1.0f);
    SceneGate::Load(SceneNames::kMainMenu);
}

} // namespace brawler
