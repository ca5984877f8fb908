#pragma once
#include "engine/core/Component.h"
#include "engine/core/PerProcess.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace brawler {

class StageNumber;

// The perfect-streak popup of a duel: every perfect row counts the streak up and
// pops the count in; a row that is not perfect starts the streak over. The popup
// hides itself again once it has scaled in.
class PerfectController : public engine::Component {
    // What the class keeps for the whole run; its handles below name its members.
    struct State {
        engine::Ref<PerfectController> Instance;
    };

public:
    static constexpr engine::PerProcess<&State::Instance> Instance{};

    engine::Ref<StageNumber> stageNumber;
    float scaleDuration = 0.25f;
    engine::Ease scaleEaseType = engine::kDefaultEase;
    int number = 0;

    void Awake() override;

    void Show();
    void Reset();
};

} // namespace brawler
