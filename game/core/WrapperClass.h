#pragma once
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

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
            out = v.template get<bool>();
        } else {
            if (!v.is_number_integer()) return false;
            out = Saturated(v);
        }
        return true;
    }

private:
    // A stored number beyond what T holds reads as T's nearest end, never wrapped
    // or cut to its low digits.
    static T Saturated(const nlohmann::json& v) {
        using Limits = std::numeric_limits<T>;
        if (v.is_number_unsigned()) {
            const auto u = v.template get<std::uint64_t>();
            return u > static_cast<std::uint64_t>(Limits::max()) ? Limits::max() : static_cast<T>(u);
        }
        const auto i = v.template get<std::int64_t>();
        if (i > static_cast<std::int64_t>(Limits::max())) return Limits::max();
        if (i < static_cast<std::int64_t>(Limits::lowest())) return Limits::lowest();
        return static_cast<T>(i);
    }
};

} // namespace brawler
