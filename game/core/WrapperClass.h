#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace brawler {

// The one-field record through which a persisted value is stored: {"value":5}.
template <class T>
struct WrapperClass {
    T value{};

    std::string ToJson() const { return nlohmann::json{{"value", value}}.dump(); }
    // False when text is not a JSON object with a "value" of type T.
    static bool FromJson(const std::string& text, T& out) {
        const auto j = nlohmann::json::parse(text, nullptr, false);
        if (j.is_discarded() || !j.is_object() || !j.contains("value")) return false;
        const auto& v = j["value"];
        if constexpr (std::is_same_v<T, bool>) {
            if (!v.is_boolean()) return false;
        } else {
            if (!v.is_number_integer()) return false;
        }
        out = v.template get<T>();
        return true;
    }
};

} // namespace brawler
