#pragma once
#include <cstddef>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace service {

// JSON from a client: parsed only when its nesting stays within a depth (the size is
// bounded before, by the body limit), so no request can make the parser recurse
// without end.
class BoundedJson {
public:
    static std::optional<nlohmann::json> Parse(const std::string& text, std::size_t maxDepth);
    // How deep the arrays and objects nest, strings skipped; stops counting past `limit`.
    static std::size_t Depth(const std::string& text, std::size_t limit);
};

} // namespace service
