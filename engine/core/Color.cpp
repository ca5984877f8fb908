/*
 * Converts colours between hex text, float channels and a packed 32-bit value.
 */
#include "engine/core/Color.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

Color Color::FromHex(const std::string& hex) {
    std::string h = hex;
    if (!h.empty() && h[0] == '#') h.erase(0, 1);
    if (h.size() != 6 && h.size() != 8) throw std::invalid_argument("bad colour \"" + hex + "\"");
    const unsigned long v = std::stoul(h, nullptr, 16);
    // Six digits leave alpha at its default of 255, fully opaque.
    if (h.size() == 6) return Rgb8(int((v >> 16) & 255), int((v >> 8) & 255), int(v & 255));
    return Rgb8(int((v >> 24) & 255), int((v >> 16) & 255), int((v >> 8) & 255), int(v & 255));
}

std::uint32_t Color::ToRgba8() const {
    // Adding 0.5 before truncation rounds to nearest, so 0.5 becomes 128.
    auto c = [](float f) { return std::uint32_t(std::clamp(f, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return (c(r) << 24) | (c(g) << 16) | (c(b) << 8) | c(a);
}

} // namespace engine
