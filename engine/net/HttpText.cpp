/*
 * Fetches a small text over HTTP within bounds of time and size. GetText() splits the address with
 * ParseHttpAddress(), builds a client from the parts and collects the body piece by piece in a
 * callback that can abort midway. Afterwards the causes of failure are tested in turn, and ok is
 * set only once none applies. A failed result has an empty body and a reason in error.
 */
#include "engine/net/HttpText.h"

#include <httplib.h>

#include <charconv>

namespace engine {

bool ParseHttpAddress(const std::string& url, HttpAddress& out, std::string& error) {
    const bool secure = url.rfind("https://", 0) == 0;
    if (!secure && url.rfind("http://", 0) != 0) {
        error = "the time service address must start with http:// or https://: '" + url + "'";
        return false;
    }
    out.scheme = secure ? "https" : "http";
    const std::string rest = url.substr(out.scheme.size() + 3);
    const std::size_t slash = rest.find('/');
    // Without a slash, find() returns npos and substr() takes the whole rest; the host below
    // relies on the same for a missing colon.
    const std::string authority = rest.substr(0, slash);
    out.path = slash == std::string::npos ? "/" : rest.substr(slash);
    const std::size_t colon = authority.rfind(':');
    out.host = authority.substr(0, colon);
    out.port = secure ? 443 : 80;
    if (colon != std::string::npos) {
        const std::string port = authority.substr(colon + 1);
        const auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), out.port);
        // Parsing must use up the whole text, so "80x" is refused, and so is an empty port after a
        // colon.
        if (ec != std::errc() || end != port.data() + port.size() || out.port < 1 || out.port > 65535) {
            error = "bad port in '" + url + "'";
            return false;
        }
    }
    if (out.host.empty()) {
        error = "no host in '" + url + "'";
        return false;
    }
    return true;
}

HttpTextResult GetText(const std::string& url, const HttpLimits& limits) {
    HttpTextResult result;
    HttpAddress address;
    if (!ParseHttpAddress(url, address, result.error)) return result;

    httplib::Client client(address.scheme + "://" + address.host + ":" + std::to_string(address.port));
    const auto seconds = [](std::chrono::milliseconds ms) { return time_t(ms.count() / 1000); };
    // The part below a second, in microseconds: 1500 ms becomes 1 s and 500000 us.
    const auto micros = [](std::chrono::milliseconds ms) { return time_t(ms.count() % 1000 * 1000); };
    client.set_connection_timeout(seconds(limits.connectTimeout), micros(limits.connectTimeout));
    client.set_read_timeout(seconds(limits.readTimeout), micros(limits.readTimeout));
    client.set_write_timeout(seconds(limits.readTimeout), micros(limits.readTimeout));
    client.set_follow_location(false);
    client.set_keep_alive(false);

    const auto deadline = std::chrono::steady_clock::now() + limits.totalTimeout;
    bool tooLarge = false;
    bool tooSlow = false;
    // Reading stops as soon as the answer outgrows the cap or the time runs out.
    auto response = client.Get(address.path, [&](const char* data, std::size_t length) {
        if (std::chrono::steady_clock::now() > deadline) {
            tooSlow = true;
            return false;
        }
        // An answer of exactly maxBytes still passes; one byte more ends it.
        if (result.body.size() + length > limits.maxBytes) {
            tooLarge = true;
            return false;
        }
        result.body.append(data, length);
        return true;
    });
    // Returning false from the callback makes the library report a cancelled request, so both
    // flags are tested before response; otherwise the real reason would be lost.
    if (tooLarge) {
        result.body.clear();
        result.error = "answer larger than " + std::to_string(limits.maxBytes) + " bytes";
        return result;
    }
    if (tooSlow) {
        result.body.clear();
        result.error = "answer took too long";
        return result;
    }
    if (!response) {
        result.body.clear();
        result.error = httplib::to_string(response.error());
        return result;
    }
    result.status = response->status;
    // Redirects are not followed, so they end here as a status error too.
    if (result.status != 200) {
        result.body.clear();
        result.error = "status " + std::to_string(result.status);
        return result;
    }
    result.ok = true;
    return result;
}

} // namespace engine
