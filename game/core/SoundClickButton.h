#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace brawler {

// Gives the button on the same object the click sound.
class SoundClickButton : public engine::Component {
public:
    engine::Ref<engine::Button> mButton;

    void Awake() override;
    void OnDestroy() override;
};

} // namespace brawler
