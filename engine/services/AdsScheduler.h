#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Process.h"
#include "engine/core/Ref.h"

namespace engine {

// Runs the advertisement kit's delayed answers (a load that takes a moment) on
// unscaled time, so a paused game still gets them. It lives on a persistent object
// of the current world, made when first needed.
class AdsScheduler : public Component {
public:
    // Calls action after the given seconds of unscaled time; at once without a world.
    static void After(float seconds, std::function<void()> action);
    std::size_t PendingCount() const { return pending_.size(); }

    void Update() override;

private:
    struct Pending {
        float remaining = 0.0f;
        std::function<void()> action;
    };
    static AdsScheduler& Current();

    std::vector<Pending> pending_;
    struct State {
        Ref<AdsScheduler> instance_;
    };
    static State& S() { return Process::Current().Get<State>(); }
};

} // namespace engine
