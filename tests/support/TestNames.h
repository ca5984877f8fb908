#pragma once
#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// Free text such as "60 fps over 2.5 s" as a part of a test name, "60FpsOver2_5S": gtest takes
// only letters, digits and '_' there.
inline std::string NamePart(std::string_view text) {
    std::string out;
    bool wordStart = true;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (!std::isalnum(c)) {
            wordStart = true;
            continue;
        }
        // Two numbers must not run together: "2.5" is not "25".
        if (wordStart && std::isdigit(c) && !out.empty() && std::isdigit(static_cast<unsigned char>(out.back()))) {
            out += '_';
        }
        out += wordStart ? static_cast<char>(std::toupper(c)) : ch;
        wordStart = false;
    }
    return out.empty() ? "Empty" : out;
}

// A number as a part of a test name: 0.6 is "0_6", -2 is "Minus2".
inline std::string NumberPart(double value) {
    std::ostringstream text;
    text << value;
    std::string out;
    for (const char ch : text.str()) {
        if (ch == '-') out += "Minus";
        else if (ch == '.') out += '_';
        else if (ch == '+') continue;
        else out += ch;
    }
    return out;
}

// Command-line words as one line, "store get COIN_KEY".
inline std::string Joined(const std::vector<std::string>& words) {
    std::string out;
    for (const std::string& word : words) out += (out.empty() ? "" : " ") + word;
    return out;
}

// Text in quotes for a case's description, its line breaks and other control characters escaped.
inline std::string Quoted(std::string_view text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out = "'";
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (ch == '\n') out += "\\n";
        else if (ch == '\r') out += "\\r";
        else if (ch == '\t') out += "\\t";
        else if (c < 0x20 || c == 0x7f) out += std::string("\\x") + kHex[c >> 4] + kHex[c & 15];
        else out += ch;
    }
    return out + "'";
}

// The name generator for cases that carry a `name` field.
template <class Case>
std::string CaseName(const testing::TestParamInfo<Case>& info) {
    return NamePart(info.param.name);
}

} // namespace testing_support
