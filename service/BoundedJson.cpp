/*
 * Measures nesting in one flat pass and hands the text to the JSON library only when the depth
 * fits.
 */
#include "service/BoundedJson.h"

namespace service {

std::size_t BoundedJson::Depth(const std::string& text, std::size_t limit) {
    std::size_t depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (const char c : text) {
        if (inString) {
            // The character after a backslash is passed over, so an escaped quote does not end the
            // string.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            // With limit 2, "[[[[" stops at the third bracket and returns 3, enough for Parse to
            // refuse it.
            if (deepest > limit) return deepest;
        } else if ((c == ']' || c == '}') && depth > 0) --depth;
    }
    return deepest;
}

std::optional<nlohmann::json> BoundedJson::Parse(const std::string& text, std::size_t maxDepth) {
    if (Depth(text, maxDepth) > maxDepth) return std::nullopt;
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) return std::nullopt;
    return json;
}

} // namespace service
