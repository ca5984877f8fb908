/*
 * Remembers the last bone lookup, a miss included, and repeats it when the skeleton data or the
 * name differs.
 */
#include "engine/anim/BoneIndexCache.h"

#include "engine/anim/Skeleton.h"

namespace engine {

int BoneIndexCache::Find(const Skeleton& skeleton, const std::string& name) const {
    const SkeletonData* data = skeleton.Data();
    if (data != data_ || name != name_) {
        data_ = data;
        name_ = name;
        index_ = skeleton.FindBoneIndex(name);
    }
    return index_;
}

} // namespace engine
