#pragma once
#include <cstdint>
#include <string>

namespace brawler {

// The one-field record through which a persisted value is stored: {"value":5}.
// Made for bool, int and std::int64_t (WrapperClass.cpp).
template <class T>
struct WrapperClass {
    T value{};

    std::string ToJson() const;
    // False when text is not a JSON object with a "value" of type T (for a whole
    // number, a bare JSON integer such as 77 reads too). A stored number
    // beyond what T holds reads as T's nearest end, never wrapped or cut to its low digits.
    static bool FromJson(const std::string& text, T& out);
};

extern template struct WrapperClass<bool>;
extern template struct WrapperClass<int>;
extern template struct WrapperClass<std::int64_t>;

} // namespace brawler
