#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace brawler {

// A short line that answers a press the game turns down ("Not enough coins", a
// locked level, no video to show): it appears with the reason, the pressed control
// shakes, and the line goes again after a while. It runs on unscaled time, so it
// answers over a paused fight too. Its object is hidden until the first answer.
class FlashNote : public engine::Component {
public:
    static constexpr float SHOW_SECONDS = 2.2f;
    static constexpr float SHAKE_SECONDS = 0.4f;
    static constexpr float SHAKE_PIXELS = 12.0f;

    engine::Ref<engine::Text> label;

    // Shows the reason and shakes what was pressed (none: nothing shakes).
    void Answer(const std::string& reason, engine::GameObject* pressed = nullptr);
    void Hide();
    bool Shown() const { return gameObject().activeSelf(); }
    std::string Reason() const;

    void Update() override;
    void OnDisable() override;

private:
    void Shake(engine::GameObject& pressed);
    void StopShake();

    double hideAt_ = 0.0;
    engine::Tween shake_;
    engine::Ref<engine::GameObject> shaken_;
    float shakenRestX_ = 0.0f;
};

} // namespace brawler
