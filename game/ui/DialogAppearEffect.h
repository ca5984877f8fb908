#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace brawler {

// How a dialog comes into view: its images fade in, a black backdrop dims the game
// behind it and its content shrinks from StartSize to its normal size. The start
// state is set once, at creation; every later showing tweens towards the same end
// state. The tweens run on unscaled time, so the pause dialog (shown at time scale
// 0) appears like every other one.
class DialogAppearEffect : public engine::Component {
public:
    static constexpr float BLACK_SCREEN_ALPHA = 0.5859375f;

    engine::Event<> OnShowComplete;
    std::vector<engine::Ref<engine::Image>> images;
    engine::Ref<engine::GameObject> content;
    float StartSize = 4.0f;
    float scaleDuaration = 0.0f;
    engine::Ref<engine::GameObject> lightGo;
    engine::Ref<engine::Image> blackScreen;

    void Awake() override;
    void OnEnable() override;
    // The appear animation of the latest showing has run its course.
    bool Shown() const { return shown_; }

private:
    void CollectImages();
    void ShowComplete();

    bool shown_ = false;
};

} // namespace brawler
