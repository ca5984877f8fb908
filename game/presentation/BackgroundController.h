#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/PerProcess.h"
#include "engine/core/Ref.h"

namespace brawler {

// Picks the street backdrop of the day (the day of the month decides, so every scene
// shows the same one all day) and switches on the weather layer that goes with it.
// Exactly one of the backdrops is active afterwards.
class BackgroundController : public engine::Component {
    // What the class keeps for the whole run; its handles below name its members.
    struct State {
        std::function<int()> dayOfMonth{};
    };

public:
    std::vector<engine::Ref<engine::GameObject>> backgrounds;
    bool showFixed = false;
    int fixedIndex = 0;
    // Child i is the weather layer of backdrop i.
    engine::Ref<engine::GameObject> weather;

    // The day of the month (1 to 31) the choice is made by; the local date when unset.
    static constexpr engine::PerProcess<&State::dayOfMonth> dayOfMonth{};

    void Awake() override;

    // Activates backdrop index mod count and deactivates the others.
    void ShowBackground(int index);

    // Today's day of the month on the local calendar.
    static int LocalDayOfMonth();
};

} // namespace brawler
