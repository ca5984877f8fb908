#include "game/ui/PauseDialog.h"

#include "engine/core/Time.h"
#include "game/ui/SceneGate.h"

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
    engine::Time::SetTimeScale(0.0f);
    gameObject().SetActive(true);
}

bool PauseDialog::IsOpen() const { return gameObject().activeInHierarchy(); }

void PauseDialog::OnResumeButtonClicked() {
    engine::Time::SetTimeScale(1.0f);
    gameObject().SetActive(false);
}

void PauseDialog::OnResetButtonClicked() {
    engine::Time::SetTimeScale(1.0f);
    SceneGate::Load("MainMenu");
}

} // namespace brawler
