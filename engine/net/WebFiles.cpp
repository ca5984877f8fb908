/*
 * Turns a request path into a file under one folder and builds the answer for it. Resolve decodes
 * the path, checks it part by part and has Inside follow symbolic links before comparing the
 * result with the root. Answer then looks for a compressed copy, tags the form it would send and
 * settles on 304 or the file, which it passes on as a path and a length.
 */
#include "engine/net/WebFiles.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <utility>
#include <sstream>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// %XX decoded; nothing for a malformed escape or a decoded NUL or backslash.
std::optional<std::string> Decoded(const std::string& path) {
    std::string out;
    for (std::size_t i = 0; i < path.size(); ++i) {
        char c = path[i];
        if (c == '%') {
            // Both digits must be there: in a path ending in "%4", i + 2 is past the end and the
            // escape is malformed. "%41" gives 4 * 16 + 1 = 65, the letter A.
            const int high = i + 2 < path.size() ? HexValue(path[i + 1]) : -1;
            const int low = high >= 0 ? HexValue(path[i + 2]) : -1;
            if (low < 0) return std::nullopt;
            c = char(high * 16 + low);
            i += 2;
        }
        if (c == '\0' || c == '\\') return std::nullopt;
        out += c;
    }
    return out;
}

// Size and write time in hexadecimal, between quotes: a file of 4096 bytes has a tag beginning
// with "1000-. The -gz ending sets the compressed form apart.
std::string ETagOf(const fs::path& file, std::uintmax_t size, bool compressed) {
    std::error_code ec;
    const auto stamp = fs::last_write_time(file, ec).time_since_epoch().count();
    char text[80];
    std::snprintf(text, sizeof text, "\"%jx-%llx%s\"", size, static_cast<unsigned long long>(stamp),
                  compressed ? "-gz" : "");
    return text;
}

// The header may list several tags, so it is searched as text. The closing quote is part of the
// tag, which keeps a plain one from matching its -gz twin.
bool Matches(const std::string& ifNoneMatch, const std::string& etag) {
    return ifNoneMatch == "*" || ifNoneMatch.find(etag) != std::string::npos;
}

} // namespace

WebFiles::WebFiles(const fs::path& root) {
    std::error_code ec;
    const fs::path canonical = fs::canonical(root, ec);
    if (!ec && fs::is_directory(canonical, ec)) root_ = canonical;
}

std::string WebFiles::MimeType(const fs::path& file) {
    constexpr std::pair<std::string_view, std::string_view> types[] = {
        {".html", "text/html; charset=utf-8"}, {".js", "text/javascript; charset=utf-8"},
        {".mjs", "text/javascript; charset=utf-8"}, {".css", "text/css; charset=utf-8"},
        {".wasm", "application/wasm"}, {".data", "application/octet-stream"},
        {".json", "application/json"}, {".png", "image/png"}, {".svg", "image/svg+xml"},
        {".ico", "image/x-icon"}, {".ogg", "audio/ogg"}, {".wav", "audio/wav"}, {".ttf", "font/ttf"},
        {".otf", "font/otf"}, {".txt", "text/plain; charset=utf-8"}, {".gz", "application/gzip"},
    };
    const std::string extension = file.extension().string();
    for (const auto& [ending, type] : types)
        if (extension == ending) return std::string(type);
    return "application/octet-stream";
}

std::optional<fs::path> WebFiles::Inside(const fs::path& relative) const {
    std::error_code ec;
    const fs::path real = fs::canonical(root_ / relative, ec);
    if (ec) return std::nullopt;
    // Compared part by part, not as text: /srv/web2 is not inside /srv/web.
    const auto [rootEnd, realAt] = std::mismatch(root_.begin(), root_.end(), real.begin(), real.end());
    if (rootEnd != root_.end() || !fs::is_regular_file(real, ec)) return std::nullopt;
    return real;
}

std::optional<fs::path> WebFiles::Resolve(const std::string& path) const {
    if (!Valid() || path.empty() || path.front() != '/') return std::nullopt;
    // Decoded before it is split, so that %2e%2e and %2F are judged as the dots and the slash they
    // stand for.
    const auto decoded = Decoded(path);
    if (!decoded) return std::nullopt;
    fs::path relative;
    std::istringstream parts(*decoded);
    std::string part;
    while (std::getline(parts, part, '/')) {
        if (part.empty()) continue;
        // ".", ".." and hidden names are never served.
        if (part.front() == '.') return std::nullopt;
        relative /= part;
    }
    if (decoded->back() == '/') relative /= "index.html";
    // "/docs" is tried as the file docs, then as docs/index.html.
    if (const auto direct = Inside(relative)) return direct;
    return Inside(relative / "index.html");
}

HttpAnswer WebFiles::Answer(const HttpRequest& request) const {
    const auto file = Resolve(request.Path());
    if (!file) return HttpAnswer::Text(404, "text/plain", "not found\n");
    // app.js looks for app.js.gz. Inside checks this path too, so a compressed copy that links out
    // of the folder is not used.
    const auto compressed = Inside(fs::relative(*file, root_).concat(".gz"));
    const bool gzip = compressed && request.AcceptsGzip();
    const fs::path& sent = gzip ? *compressed : *file;
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(sent, ec);
    if (ec) return HttpAnswer::Text(404, "text/plain", "not found\n");
    HttpAnswer answer;
    const std::string etag = ETagOf(sent, size, gzip);
    // The type comes from the plain file, the tag from the form sent: app.wasm.gz still goes out
    // as application/wasm.
    answer.headers = "Content-Type: " + MimeType(*file) + "\r\nCache-Control: no-cache\r\nETag: " + etag + "\r\n";
    // Said of the plain form too, so that a cache keeps the two apart.
    if (compressed) answer.headers += "Vary: Accept-Encoding\r\n";
    if (gzip) answer.headers += "Content-Encoding: gzip\r\n";
    if (Matches(request.ifNoneMatch, etag)) {
        answer.status = 304;
        return answer;
    }
    answer.file = sent;
    answer.length = size;
    return answer;
}

} // namespace engine
