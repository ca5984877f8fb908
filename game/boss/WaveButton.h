#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace brawler {

// One arrow of a duel's arrow row. Side is the screen half a tap must hit to match
// it (-1 left, +1 right), fixed on the template. The arrow shows its state with one
// of three sprites and a little bounce: a matched arrow pulses, a failed one stays
// enlarged.
class WaveButton : public engine::Component {
public:
    enum class WaveButtonType { None = 0, Normal = 1, Correct = 2, Fail = 3 };

    WaveButtonType Type = WaveButtonType::None;
    std::string normalSprite;
    std::string correctSprite;
    std::string failSprite;
    engine::Ref<engine::Image> mImage;
    int Side = -1;

    void Awake() override;

    void SetType(WaveButtonType type);

    // How far a matched or failed arrow swells, and how long each swell takes.
    static constexpr float PULSE_SCALE = 1.1f;
    static constexpr float PULSE_TIME = 0.1f;

private:
    void Show(const std::string& sprite) const;
};

using WaveButtonType = WaveButton::WaveButtonType;

} // namespace brawler
