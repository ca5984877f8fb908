/*
 * Builds a random arrow row, runs a time bar against it and judges the taps. LoadData() fills the
 * row and resets its counters, Run() or LoadNewWave() starts it, and PlayerInput() compares each
 * side with the arrow at inputCount. The slider itself stores the elapsed time, which the timing
 * verdict reads back. isRunning gates both the clock and the taps.
 */
#include "game/boss/WaveUI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/boss/BWave.h"
#include "game/boss/PerfectController.h"
#include "game/boss/WaveButton.h"
#include "game/core/SoundManager.h"

namespace brawler {

void WaveUI::Awake() {
    SetTimeValue(0.0f);
    transform().localScale = {0.0f, 0.0f};
    // The first row exists before the duel's first Run().
    LoadData(bWaveTest);
}

void WaveUI::SetTimeValue(float value) const {
    if (slider) slider->SetValue(value);
}

void WaveUI::ClearRow() {
    for (const engine::Ref<WaveButton>& button : waveButtons) {
        if (!button) {
            engine::Log::Error("btn Null");
            continue;
        }
        // Hidden at once so that the new row lays out alone; gone at the frame's end.
        engine::GameObject& arrow = button->gameObject();
        arrow.SetActive(false);
        arrow.world().Destroy(arrow);
    }
    waveButtons.clear();
}

void WaveUI::AddArrow(const std::string& templatePath) {
    engine::GameObject* arrow = engine::Templates::Instantiate(templatePath, content.Get());
    if (!arrow) return;
    if (WaveButton* button = arrow->Get<WaveButton>()) waveButtons.emplace_back(button);
    else engine::Log::Error("Arrow template " + templatePath + " has no WaveButton");
}

// The wave comes in as a copy of the pointer, so LoadNewWave() can pass mWave itself. A loaded row
// is left stopped until the caller starts it.
void WaveUI::LoadData(std::shared_ptr<const BWave> wave) {
    if (!wave) {
        engine::Log::Error("Wave Null");
        ClearRow();
        return;
    }
    mWave = std::move(wave);
    ClearRow();
    const int count = mWave->MinNumber == mWave->MaxNumber ? mWave->MinNumber
                                                           : engine::Random::Range(mWave->MinNumber, mWave->MaxNumber);
    for (int i = 0; i < count; ++i) AddArrow(engine::Random::Value() > 0.5f ? leftButton : rightButton);
    SetTimeValue(0.0f);
    isRunning = false;
    inputCount = 0;
}

void WaveUI::LoadNewWave() {
    LoadData(mWave);
    isRunning = true;
    AppearEffect();
}

void WaveUI::Run() {
    isRunning = true;
    AppearEffect();
}

void WaveUI::AppearEffect() {
    // A scale tween still playing would work against the new one.
    appear_.Kill();
    transform().localScale = {0.0f, 0.0f};
    appear_ = engine::Tweens::Scale(gameObject(), 1.0f, APPEAR_TIME);
}

void WaveUI::Hide() {
    appear_.Kill();
    transform().localScale = {0.0f, 0.0f};
    isRunning = false;
}

void WaveUI::Update() {
    if (!isRunning) return;
    // At a Speed of 0.5 a frame of 0.02 s adds 0.01, so the bar fills in about two seconds.
    const float value = std::clamp(TimeValue() + Speed * engine::Time::DeltaTime(), 0.0f, 1.0f);
    SetTimeValue(value);
    if (value > FULL_AT) {
        OnInputFail.Invoke();
        isRunning = false;
    }
}

void WaveUI::PlayerInput(int side) {
    if (!isRunning) return;
    // Keeps the index below in range. An empty row cannot be completed by taps and ends when the
    // time bar is full.
    if (inputCount >= int(waveButtons.size())) {
        engine::Log::Info("Finsh");
        return;
    }
    const engine::Ref<WaveButton> expected = waveButtons[std::size_t(inputCount)];
    const SoundManager* sound = SoundManager::Instance.Get();
    if (expected && side == expected->Side) {
        expected->SetType(WaveButtonType::Correct);
        // In a row of 3 the last arrow has inputCount 2, and 2 + 1 equals the size. Completion
        // takes the place of the single-match sound.
        if (inputCount + 1 == int(waveButtons.size())) OnComplete();
        else if (sound) sound->PlayPlayerWaveAttackCorrect();
    } else {
        if (expected) expected->SetType(WaveButtonType::Fail);
        else engine::Log::Error("btn Null");
        OnFail();
        if (sound) sound->PlayPlayerWaveAttackFail();
    }
    inputCount += 1;
}

void WaveUI::OnComplete() {
    isRunning = false;
    OnInputComplete.Invoke();
    // Read after the listeners have run, so none of them may reload the row at once: LoadData()
    // sets the bar back to zero.
    const float value = TimeValue();
    PerfectController* perfect = PerfectController::Instance.Get();
    // With the default values a stop at 0.78 is perfect, while one at 0.9 restarts the streak.
    if (std::fabs(value - perfectValue) < perfectDelta) {
        engine::Log::Info("Perfect");
        if (perfect) perfect->Show();
    } else if (perfect) {
        perfect->Reset();
    }
    // The default perfect window lies above this limit, so a quick finish at 0.6 earns praise but
    // restarts the streak.
    if (value < PRAISE_BELOW)
        if (const SoundManager* sound = SoundManager::Instance.Get()) sound->PlayWaveGoodSound(engine::Random::Range(1, 4));
}

void WaveUI::OnFail() {
    isRunning = false;
    OnInputFail.Invoke();
}

} // namespace brawler
