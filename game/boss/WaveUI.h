#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/PerProcess.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Slider.h"

namespace brawler {

class BWave;
class WaveButton;

// The duel's arrow bar: a random row of left and right arrows and a time bar that
// fills at Speed per second. Taps come in as sides; matching the whole row in order
// raises OnInputComplete, a wrong side or a full time bar raises OnInputFail - one of
// the two, once per row. The bar judges timing only; it knows nothing of bosses.
// States: hidden (scale 0) -> running -> completed or failed (the row stays on show,
// taps are ignored) -> running again with LoadNewWave().
class WaveUI : public engine::Component {
    // What the class keeps for the whole run; its handles below name its members.
    struct State {
        engine::Event<> OnInputComplete;
        engine::Event<> OnInputFail;
    };

public:
    static constexpr engine::PerProcess<&State::OnInputComplete> OnInputComplete{};
    static constexpr engine::PerProcess<&State::OnInputFail> OnInputFail{};

    std::shared_ptr<const BWave> bWaveTest;
    // Templates of the arrows a row is made of.
    std::string leftButton;
    std::string rightButton;
    engine::Ref<engine::GameObject> content;
    std::shared_ptr<const BWave> mWave;
    engine::Ref<engine::Slider> slider;
    float Speed = 10.0f;
    float perfectValue = 0.8f;
    float perfectDelta = 0.05f;
    bool isRunning = false;
    std::vector<engine::Ref<WaveButton>> waveButtons;
    int inputCount = 0;

    // Below this time-bar value a completed row earns a word of praise.
    static constexpr float PRAISE_BELOW = 0.75f;
    // Past this value the time bar counts as full.
    static constexpr float FULL_AT = 0.99f;
    static constexpr float APPEAR_TIME = 0.5f;

    void Awake() override;
    void Update() override;

    void LoadData(std::shared_ptr<const BWave> wave);
    void LoadNewWave();
    void Run();
    void PlayerInput(int side);
    void Hide();

    float TimeValue() const { return slider ? slider->value : 0.0f; }

private:
    void OnComplete();
    void OnFail();
    void AppearEffect();
    void ClearRow();
    void AddArrow(const std::string& templatePath);
    void SetTimeValue(float value) const;

    engine::Tween appear_;
};

} // namespace brawler
