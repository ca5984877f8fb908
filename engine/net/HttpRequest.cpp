/*
 * Turns the text of a request head into an HttpRequest and answers questions about it. Parse
 * splits the request line, then walks the header lines and keeps the ones it knows. Path and
 * AcceptsGzip work from the stored strings on every call and change nothing, so they follow
 * whatever target and acceptEncoding hold at that moment.
 */
#include "engine/net/HttpRequest.h"

#include <cctype>
#include <sstream>

namespace engine {
namespace {

std::string Lower(std::string text) {
    // The cast matters: tolower is undefined for the negative values a plain char may hold.
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string Trimmed(const std::string& text) {
    const std::size_t from = text.find_first_not_of(" \t");
    // Blank text has to leave here, since substr throws when it starts at npos.
    if (from == std::string::npos) return "";
    return text.substr(from, text.find_last_not_of(" \t") - from + 1);
}

// Digits only, no sign or spaces: anything else could be read two ways by the two
// ends of the connection.
std::optional<std::uintmax_t> ContentLength(const std::string& value) {
    // Fifteen digits stay far below 2^64, so stoull cannot throw for overflow.
    if (value.empty() || value.size() > 15 || value.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stoull(value);
}

} // namespace

std::optional<HttpRequest> HttpRequest::Parse(const std::string& head) {
    std::istringstream lines(head);
    std::string line;
    if (!std::getline(lines, line)) return std::nullopt;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t first = line.find(' ');
    // Without a first space this is npos too, so the one check below covers both. "GET /a
    // HTTP/1.1" gives 3 and 6.
    const std::size_t second = first == std::string::npos ? first : line.find(' ', first + 1);
    if (second == std::string::npos) return std::nullopt;
    const std::string version = line.substr(second + 1);
    if (version != "HTTP/1.0" && version != "HTTP/1.1") return std::nullopt;
    HttpRequest request;
    request.method = line.substr(0, first);
    request.target = line.substr(first + 1, second - first - 1);
    // A leading space leaves the method empty, two spaces in a row the target.
    if (request.method.empty() || request.target.empty()) return std::nullopt;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Splits at the first colon, so a value may hold colons itself.
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        const std::string name = Lower(Trimmed(line.substr(0, colon)));
        const std::string value = Trimmed(line.substr(colon + 1));
        // For the plain text headers a repeated line replaces the earlier value.
        if (name == "accept-encoding") request.acceptEncoding = value;
        else if (name == "if-none-match") request.ifNoneMatch = value;
        else if (name == "authorization") request.authorization = value;
        else if (name == "transfer-encoding") request.transferEncoding = value;
        else if (name == "content-length") {
            const auto length = ContentLength(value);
            // Numbers are compared, not text: "5" and "05" agree.
            if (!length || (request.contentLength && *request.contentLength != *length)) return std::nullopt;
            request.contentLength = length;
        }
    }
    return request;
}

std::string HttpRequest::Path() const { return target.substr(0, target.find_first_of("?#")); }

bool HttpRequest::AcceptsGzip() const {
    std::istringstream items(Lower(acceptEncoding));
    std::string item;
    while (std::getline(items, item, ',')) {
        const std::size_t semicolon = item.find(';');
        const std::string coding = Trimmed(item.substr(0, semicolon));
        // The first item naming gzip or * decides, and later ones are not looked at.
        if (coding != "gzip" && coding != "*") continue;
        if (semicolon == std::string::npos) return true;
        const std::string params = Trimmed(item.substr(semicolon + 1));
        // "q=0", "q=0.0", "q=0.000": refused; any other weight takes it.
        if (params.rfind("q=", 0) != 0) return true;
        // A nonzero digit must remain: "q=0.5" leaves the 5 and takes gzip, "q=0.00" leaves
        // nothing.
        return params.substr(2).find_first_not_of("0.") != std::string::npos;
    }
    return false;
}

} // namespace engine
