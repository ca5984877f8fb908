/*
 * Both producers, the kernel's random bytes and the SHA-256 digest, leave through one encoder, so
 * the text is twice as long as the bytes. Too little randomness or a failed digest throws
 * std::runtime_error rather than returning a short text.
 */
#include "service/Secrets.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <sys/random.h>

#include <cerrno>
#include <stdexcept>
#include <vector>

namespace service {
namespace {

std::string Hex(const unsigned char* bytes, std::size_t count) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        // High half first: byte 0x3f becomes "3f".
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 15];
    }
    return text;
}

} // namespace

std::string Secrets::RandomHex(std::size_t bytes) {
    std::vector<unsigned char> random(bytes);
    std::size_t got = 0;
    while (got < bytes) {
        const ssize_t n = ::getrandom(random.data() + got, bytes - got, 0);
        if (n < 0) {
            // A signal interrupted the call, so it is simply made again.
            if (errno == EINTR) continue;
            throw std::runtime_error("no random bytes from the kernel");
        }
        // The kernel may hand over fewer bytes than asked; the loop fetches the rest.
        got += std::size_t(n);
    }
    return Hex(random.data(), random.size());
}

std::string Secrets::Sha256Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 failed");
    return Hex(digest, length);
}

bool Secrets::SameText(const std::string& a, const std::string& b) {
    // CRYPTO_memcmp needs equal lengths, hence the size test first.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace service
