#pragma once
#include <cassert>
#include <vector>

#include "engine/core/Random.h"

namespace brawler {

// Uniform picks from authored lists (animation names, attacks, clips).
class RandomUtil {
public:
    // The list must not be empty.
    template <class T>
    static const T& GetARandomFromList(const std::vector<T>& list) {
        assert(!list.empty());
        return list[std::size_t(engine::Random::Range(0, int(list.size())))];
    }
};

} // namespace brawler
