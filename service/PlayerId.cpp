/*
 * Checks player ids and converts them between their text and 64-bit forms.
 */
#include "service/PlayerId.h"

#include <cstdio>

namespace service {

bool PlayerId::Valid(const std::string& text) {
    return text.size() == kLength && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::optional<std::uint64_t> PlayerId::Key(const std::string& text) {
    if (!Valid(text)) return std::nullopt;
    // Valid() leaves exactly 16 hex digits, which just fill 64 bits, so stoull can neither fail
    // nor overflow.
    return std::stoull(text, nullptr, 16);
}

std::string PlayerId::Text(std::uint64_t key) {
    char text[kLength + 1];
    // Padded with zeros to the full length so that the result passes Valid(): 255 becomes
    // 00000000000000ff.
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(key));
    return text;
}

} // namespace service
