#pragma once
#include <memory>

namespace engine {

// Base of everything a weak reference can point at: it owns a liveness token that
// dies with the object, so references read as absent afterwards.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    std::weak_ptr<const int> Token() const { return alive_; }
    bool IsAlive() const { return alive_ != nullptr; }

protected:
    // Called by the world when the object is really destroyed.
    void Kill() { alive_.reset(); }

private:
    std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

} // namespace engine
