/*
 * Writes a single value as a one-field JSON record and reads it back without throwing on malformed
 * text. Integers that do not fit T are clamped on reading.
 */
#include "game/core/WrapperClass.h"

#include <limits>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace brawler {
namespace {

template <class T>
T Saturated(const nlohmann::json& v) {
    using Limits = std::numeric_limits<T>;
    // nlohmann keeps parsed non-negative integers as unsigned, so these are compared before any
    // signed conversion: 3000000000 read into a 32-bit int gives 2147483647.
    if (v.is_number_unsigned()) {
        const auto u = v.template get<std::uint64_t>();
        return u > static_cast<std::uint64_t>(Limits::max()) ? Limits::max() : static_cast<T>(u);
    }
    const auto i = v.template get<std::int64_t>();
    if (i > static_cast<std::int64_t>(Limits::max())) return Limits::max();
    if (i < static_cast<std::int64_t>(Limits::lowest())) return Limits::lowest();
    return static_cast<T>(i);
}

} // namespace

template <class T>
std::string WrapperClass<T>::ToJson() const {
    return nlohmann::json{{"value", value}}.dump();
}

template <class T>
bool WrapperClass<T>::FromJson(const std::string& text, T& out) {
    const auto j = nlohmann::json::parse(text, nullptr, false);
    // A bool takes no bare number: 1 is refused for it, and only true or false inside the object
    // will do.
    if constexpr (!std::is_same_v<T, bool>) {
        if (!j.is_discarded() && j.is_number_integer()) {
            out = Saturated<T>(j);
            return true;
        }
    }
    if (j.is_discarded() || !j.is_object() || !j.contains("value")) return false;
    const auto& v = j["value"];
    if constexpr (std::is_same_v<T, bool>) {
        if (!v.is_boolean()) return false;
        out = v.template get<bool>();
    } else {
        if (!v.is_number_integer()) return false;
        out = Saturated<T>(v);
    }
    return true;
}

// The member bodies are visible only here, so a further T needs its own line here to link.
template struct WrapperClass<bool>;
template struct WrapperClass<int>;
template struct WrapperClass<std::int64_t>;

} // namespace brawler
