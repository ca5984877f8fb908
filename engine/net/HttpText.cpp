/*
 * Makes one blocking HTTP/1.0 request through an HttpExchange and checks the answer before handing
 * its body over. Call works in a fixed order: address, call, connection, request, answer head,
 * answer body. A step that fails leaves its reason in result.error and returns, so answered and ok
 * are set only at the very end. GetText is a bare GET through Call, while ParseHttpAddress and
 * IsHttpHost also work without a connection.
 */
#include "engine/net/HttpText.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/net/HttpExchange.h"

namespace engine {
namespace {

// Status line and headers of an answer the client reads at most.
constexpr std::size_t kMaxHeaderBytes = 8192;

// An address in an error line: a hostile one may be very long.
std::string Shown(const std::string& url) {
    // At most 85 characters come out: 80 of the address, three dots and two quotes.
    return "'" + (url.size() <= 80 ? url : url.substr(0, 80) + "...") + "'";
}

// Path characters that would break the request line or smuggle a header.
bool ValidPath(const std::string& path) {
    // A space counts as bad because it separates the parts of the request line. Bytes above 0x7f
    // pass, hence the unsigned comparison.
    return std::none_of(path.begin(), path.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

std::string Lower(std::string text) {
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The value of a header in the block of header lines, lowercase name given; empty
// when absent.
std::string HeaderValue(const std::string& headers, const std::string& name) {
    // Lowering keeps the length, so a position found in this copy is valid in headers, from which
    // the value is taken with its case intact.
    const std::string lower = Lower(headers);
    // The leading line break ties the match to the start of a line, so "length:" is not found
    // inside "content-length:". The status line stands before the first header and provides its
    // break.
    const std::string key = "\r\n" + name + ":";
    const std::size_t at = lower.find(key);
    if (at == std::string::npos) return "";
    std::size_t from = at + key.size();
    const std::size_t end = headers.find("\r\n", from);
    while (from < end && (headers[from] == ' ' || headers[from] == '\t')) ++from;
    std::string value = headers.substr(from, end - from);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.pop_back();
    return value;
}

// "HTTP/1.x NNN ..." gives NNN; 0 for anything else.
int StatusOf(const std::string& head) {
    // The shortest match is "HTTP/1.1 200": 12 characters, the space at index 8 and the code at 9
    // to 11. The size is tested before head[8] is read.
    if (head.rfind("HTTP/1.", 0) != 0 || head.size() < 12 || head[8] != ' ') return 0;
    int status = 0;
    const auto [end, ec] = std::from_chars(head.data() + 9, head.data() + 12, status);
    // The end is compared as well, because "20x" parses as 20 but stops one character early.
    return ec == std::errc() && end == head.data() + 12 ? status : 0;
}

// Header names are tokens; their values and the method carry nothing that could end a
// line of the request.
bool HeaderName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
    });
}

bool HeaderText(const std::string& value) {
    return std::none_of(value.begin(), value.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        // A tab is allowed inside a value; carriage return and line feed are what must not get
        // through, as they would start a new header line.
        return (u < 0x20 && c != '\t') || u == 0x7f;
    });
}

// Gives the reason a call cannot be sent, or an empty string when it can. Call asks before it
// connects, so a refused call costs no network traffic.
std::string CallProblem(const HttpCall& call) {
    const auto upper = [](char c) { return c >= 'A' && c <= 'Z'; };
    // all_of is true for an empty string, so emptiness needs its own test.
    if (call.method.empty() || !std::all_of(call.method.begin(), call.method.end(), upper)) return "bad request method";
    for (const auto& [name, value] : call.headers) {
        const std::string lower = Lower(name);
        if (!HeaderName(name) || !HeaderText(value)) return "bad request header";
        // Compared in lowercase, so "HOST" is caught too; a second copy could contradict the one
        // Call writes.
        if (lower == "host" || lower == "connection" || lower == "content-length")
            return "the client writes " + name + " itself";
    }
    // Call writes Content-Length only for other methods, so a GET body would go out without a
    // length.
    if (call.method == "GET" && !call.body.empty()) return "a GET request has no body";
    return "";
}

} // namespace

bool IsHttpHost(const std::string& host) {
    if (host.empty() || host.size() > kMaxHostLength) return false;
    if (host.front() == '[') {
        // Three characters is the least that leaves something between the brackets; "[]" is
        // refused.
        if (host.size() < 3 || host.back() != ']') return false;
        return std::all_of(host.begin() + 1, host.end() - 1,
                           [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.'; });
    }
    return std::all_of(host.begin(), host.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
               c == '_';
    });
}

bool ParseHttpAddress(const std::string& url, HttpAddress& out, std::string& error) {
    if (url.size() > kMaxUrlLength) {
        error = "the service address is longer than " + std::to_string(kMaxUrlLength) + " characters";
        return false;
    }
    const bool secure = url.rfind("https://", 0) == 0;
    if (!secure && url.rfind("http://", 0) != 0) {
        error = "the service address must start with http:// or https://: " + Shown(url);
        return false;
    }
    out.scheme = secure ? "https" : "http";
    // The 3 is for "://", so 8 characters go for https and 7 for http.
    const std::string rest = url.substr(out.scheme.size() + 3);
    const std::size_t slash = rest.find('/');
    const std::string authority = rest.substr(0, slash);
    out.path = slash == std::string::npos ? "/" : rest.substr(slash);
    const std::size_t bracket = authority.rfind(']');
    std::size_t colon = authority.rfind(':');
    // Colons inside brackets belong to the IPv6 address. "[::1]" has its last colon at 2, before
    // the bracket at 4, so there is no port; in "[::1]:8080" the colon at 5 starts one. The
    // brackets stay in the host.
    if (bracket != std::string::npos && colon != std::string::npos && colon < bracket) colon = std::string::npos;
    out.host = authority.substr(0, colon);
    out.port = secure ? 443 : 80;
    if (colon != std::string::npos) {
        const std::string port = authority.substr(colon + 1);
        const auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), out.port);
        // An empty port ("host:") fails with an error code, "80x" by stopping early, and 0 or
        // 70000 by the range.
        if (ec != std::errc() || end != port.data() + port.size() || out.port < 1 || out.port > 65535) {
            error = "bad port in " + Shown(url);
            return false;
        }
    }
    if (out.host.empty()) {
        error = "no host in " + Shown(url);
        return false;
    }
    if (!IsHttpHost(out.host)) {
        error = out.host.size() > kMaxHostLength
                    ? "the host name is longer than " + std::to_string(kMaxHostLength) + " characters"
                    : "the host is not a name or an address in " + Shown(url);
        return false;
    }
    if (!ValidPath(out.path)) {
        error = "the path has spaces or control characters in " + Shown(url);
        return false;
    }
    return true;
}

HttpTextResult GetText(const std::string& url, const HttpLimits& limits, const std::atomic<bool>* cancel) {
    HttpCall call;
    call.url = url;
    HttpTextResult result = Call(call, limits, cancel);
    // Call keeps the body of a whole answer with another status, such as a 404; callers of this
    // function get a body only with ok.
    if (!result.ok) result.body.clear();
    return result;
}

HttpTextResult Call(const HttpCall& call, const HttpLimits& limits, const std::atomic<bool>* cancel) {
    HttpTextResult result;
    HttpAddress address;
    if (!ParseHttpAddress(call.url, address, result.error)) return result;
    // Checked before the scheme, so a bad header is reported even for an https address.
    if (const std::string problem = CallProblem(call); !problem.empty()) {
        result.error = problem;
        return result;
    }
    if (address.scheme != "http") {
        result.error = "https is not supported by this client; give an http:// address";
        return result;
    }
    HttpExchange exchange(limits, cancel);
    if (!exchange.Connect(address, result.error)) return result;
    // The default port is left out: "a" for port 80, "a:8080" for 8080.
    const std::string hostHeader = address.host + (address.port == 80 ? "" : ":" + std::to_string(address.port));
    std::string request =
        call.method + " " + address.path + " HTTP/1.0\r\nHost: " + hostHeader + "\r\nConnection: close\r\n";
    for (const auto& [name, value] : call.headers) request += name + ": " + value + "\r\n";
    // Written for an empty body too, as "Content-Length: 0".
    if (call.method != "GET") request += "Content-Length: " + std::to_string(call.body.size()) + "\r\n";
    request += "\r\n" + call.body;
    if (!exchange.Send(request, result.error)) return result;

    std::string answer;
    bool tooLarge = false;
    const auto headEnd = [](const std::string& text) { return text.find("\r\n\r\n") != std::string::npos; };
    if (!exchange.Receive(answer, kMaxHeaderBytes, headEnd, tooLarge, result.error)) {
        if (tooLarge) result.error = "answer headers larger than " + std::to_string(kMaxHeaderBytes) + " bytes";
        return result;
    }
    const std::size_t split = answer.find("\r\n\r\n");
    // Success from Receive is not taken as proof that the blank line came, and the cuts below rely
    // on its position.
    if (split == std::string::npos) {
        result.error = "the answer ended inside its headers";
        return result;
    }
    // Keeps the line break of the last header line, which HeaderValue needs to find where that
    // value ends.
    const std::string head = answer.substr(0, split + 2);
    // Body bytes may arrive together with the headers; they start the body, and Receive is given
    // it to go on from there.
    std::string body = answer.substr(split + 4);
    result.status = StatusOf(head);
    if (result.status == 0) {
        result.error = "the answer is not HTTP";
        return result;
    }
    // Chunk sizes would otherwise end up in the body as if they were content.
    if (!HeaderValue(head, "transfer-encoding").empty()) {
        result.error = "the answer has a transfer encoding (an HTTP/1.0 request takes a plain body)";
        return result;
    }
    // npos stands for an unknown length. No text reaches that size, so `whole` then stays false
    // and cannot end the reading.
    std::size_t expected = std::string::npos;
    if (const std::string length = HeaderValue(head, "content-length"); !length.empty()) {
        const auto [end, ec] = std::from_chars(length.data(), length.data() + length.size(), expected);
        // Refuses an overflowing number by the error code and "12a" by where parsing stopped.
        if (ec != std::errc() || end != length.data() + length.size()) {
            result.error = "bad Content-Length in the answer";
            return result;
        }
    }
    // An announced length over the limit fails without reading on: 300 against a limit of 256,
    // say.
    if (expected != std::string::npos && expected > limits.maxBytes) tooLarge = true;
    const auto whole = [expected](const std::string& text) { return text.size() >= expected; };
    // Returns here only for failures other than size; an answer that is too large goes on to the
    // message below.
    if (!tooLarge && !exchange.Receive(body, limits.maxBytes, whole, tooLarge, result.error) && !tooLarge)
        return result;
    if (tooLarge || body.size() > limits.maxBytes) {
        result.error = "answer larger than " + std::to_string(limits.maxBytes) + " bytes";
        return result;
    }
    if (expected != std::string::npos && body.size() < expected) {
        result.error = "the answer ended before its body";
        return result;
    }
    // Cuts what came beyond the announced length: 7 bytes with a length of 5 become 5. After the
    // check above this can only shrink the body.
    if (expected != std::string::npos) body.resize(expected);
    result.body = std::move(body);
    result.answered = true;
    result.retryAfter = HeaderValue(head, "retry-after");
    // Any other status, even 204, leaves ok false with "status 204" as the error, though answered
    // is true.
    result.ok = result.status == 200;
    if (!result.ok) result.error = "status " + std::to_string(result.status);
    return result;
}

} // namespace engine
