#pragma once
#include <memory>

namespace engine {

// A listener's lease on an event: the event calls the listener only while the
// subscription lives. It holds no pointer to the event, so either may go first.
class Subscription {
public:
    Subscription() = default;
    std::weak_ptr<const int> Token() const { return alive_; }
    bool Active() const { return alive_ != nullptr; }
    // Ends the lease now rather than when the subscription goes.
    void Cancel() { alive_.reset(); }

private:
    std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

} // namespace engine
