#pragma once
#include <string>

namespace engine {

class Skeleton;
class SkeletonData;

// A bone a component reads every frame (a hip for the shadow), found by name once
// per skeleton data rather than by comparing names every frame. The name may
// change at any time: a different name, or a skeleton reloaded with other data,
// is looked up again.
class BoneIndexCache {
public:
    // The bone's index in skeleton, -1 when it has no bone of that name.
    int Find(const Skeleton& skeleton, const std::string& name) const;

private:
    mutable const SkeletonData* data_ = nullptr;
    mutable std::string name_;
    mutable int index_ = -1;
};

} // namespace engine
