#pragma once
#include <cstdint>
#include <cstring>

namespace engine {

// A number's bits as they are, to tell whether a value changed at all (a NaN equals
// itself here, and -0 differs from 0) or to fingerprint it exactly. memcpy rather
// than bit_cast, which not every standard library the game builds with has.
template <class Word, class Real>
Word BitsOf(Real value) {
    static_assert(sizeof(Word) == sizeof(Real));
    Word bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

inline std::uint32_t FloatBits(float value) { return BitsOf<std::uint32_t>(value); }

} // namespace engine
