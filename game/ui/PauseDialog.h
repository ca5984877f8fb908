#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/ui/ResumeCountdown.h"

namespace brawler {

// The pause dialog: stops game time while it is open and offers resume and
// quit-to-menu. Quitting sets the time scale back to 1 at once; resuming does so after
// the resume countdown's 3-2-1 when there is one.
class PauseDialog : public engine::Component {
public:
    engine::Ref<engine::Button> resumeButton;
    engine::Ref<engine::Button> resetButton;
    engine::Ref<engine::GameObject> content;
    engine::Ref<ResumeCountdown> resumeCountdown;

    void Awake() override;
    void OnDestroy() override;

    void Show();
    bool IsOpen() const;

    void OnResumeButtonClicked();
    void OnResetButtonClicked();
};

} // namespace brawler
