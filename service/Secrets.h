#pragma once
#include <cstddef>
#include <string>

namespace service {

// The player secrets' arithmetic: random values from the kernel's CSPRNG, their
// SHA-256 (OpenSSL's) as the only form the service keeps, and a comparison whose
// time does not tell how much of a guess was right.
class Secrets {
public:
    // This many random bytes as lowercase hex; throws when the kernel gives none.
    static std::string RandomHex(std::size_t bytes);
    // SHA-256 of the text as 64 lowercase hex digits.
    static std::string Sha256Hex(const std::string& text);
    // Equal texts, in a time that depends on their length only.
    static bool SameText(const std::string& a, const std::string& b);
};

} // namespace service
