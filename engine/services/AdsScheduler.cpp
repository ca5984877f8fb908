#include "engine/services/AdsScheduler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

AdsScheduler& AdsScheduler::Current() {
    World& world = World::Current();
    if (!S().instance_ || &S().instance_->gameObject().world() != &world) {
        GameObject& host = world.Create("MobileServices");
        host.SetPersistent(true);
        // The services are the platform's, not the game's: they answer while the game
        // stands behind an advertisement.
        host.SetRunsWhilePaused(true);
        S().instance_ = host.Add<AdsScheduler>();
    }
    return *S().instance_;
}

void AdsScheduler::After(float seconds, std::function<void()> action) {
    if (!World::HasCurrent()) {
        action();
        return;
    }
    Current().pending_.push_back({seconds, std::move(action)});
}

void AdsScheduler::Update() {
    const float dt = Time::UnscaledDeltaTime();
    std::vector<std::function<void()>> due;
    for (auto& p : pending_) p.remaining -= dt;
    std::erase_if(pending_, [&due](Pending& p) {
        if (p.remaining > 0.0f) return false;
        due.push_back(std::move(p.action));
        return true;
    });
    // An answer may ask for the next load; that one joins pending_ for later frames.
    for (auto& action : due) action();
}

} // namespace engine
