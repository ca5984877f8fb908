#include "engine/core/JsonCursor.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace engine {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Nesting the cursor follows before it hands the text to the tree.
constexpr int kMaxDepth = 64;

} // namespace

char JsonCursor::Peek() {
    while (at_ < text_.size()) {
        const char c = text_[at_];
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t') return c;
        ++at_;
    }
    return '\0';
}

void JsonCursor::Expect(char c) {
    if (Peek() != c) throw Unsupported();
    ++at_;
}

// After the opening bracket or a value: the closing bracket, or a comma before the
// next one (none before the first).
bool JsonCursor::AtEnd(char close) {
    const char c = Peek();
    if (c == close) {
        ++at_;
        first_ = false;
        return true;
    }
    if (!first_) Expect(',');
    first_ = false;
    return false;
}

bool JsonCursor::NextKey(std::string_view& key) {
    if (AtEnd('}')) return false;
    key = String();
    Expect(':');
    return true;
}

int JsonCursor::NextField(std::initializer_list<std::string_view> names, unsigned& seen) {
    std::string_view key;
    while (NextKey(key)) {
        int field = 0;
        for (const std::string_view name : names) {
            if (name == key) break;
            ++field;
        }
        if (std::size_t(field) == names.size()) {
            Skip();
            continue;
        }
        if (Has(seen, field)) throw Unsupported();
        seen |= 1u << field;
        return field;
    }
    return -1;
}

bool JsonCursor::NextItem() { return !AtEnd(']'); }

std::string_view JsonCursor::String() {
    Expect('"');
    const std::size_t start = at_;
    while (at_ < text_.size()) {
        const auto c = static_cast<unsigned char>(text_[at_]);
        if (c == '"') return text_.substr(start, at_++ - start);
        if (c == '\\' || c < 0x20 || c >= 0x80) throw Unsupported();
        ++at_;
    }
    throw Unsupported();
}

// The JSON number grammar, strictly: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
std::string_view JsonCursor::NumberText() {
    Peek();
    const std::size_t start = at_;
    auto digits = [this] {
        const std::size_t from = at_;
        while (at_ < text_.size() && IsDigit(text_[at_])) ++at_;
        return at_ - from;
    };
    if (at_ < text_.size() && text_[at_] == '-') ++at_;
    if (at_ < text_.size() && text_[at_] == '0') ++at_;
    else if (digits() == 0) throw Unsupported();
    if (at_ < text_.size() && text_[at_] == '.') {
        ++at_;
        if (digits() == 0) throw Unsupported();
    }
    if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
        ++at_;
        if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) ++at_;
        if (digits() == 0) throw Unsupported();
    }
    return text_.substr(start, at_ - start);
}

// The nearest double, as the tree's reader (strtod) finds it; a number out of a
// double's range is Unsupported, and so left to the tree.
double JsonCursor::ParseDouble(std::string_view number) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    // Correctly rounded as strtod is, so the same bits, at a quarter of the work:
    // the fighter's skeleton has tens of thousands of numbers, read at every start.
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size()) throw Unsupported();
    return value;
#else
    // The browser build's standard library has no floating-point from_chars. strtod
    // wants its text ended, so a copy on the stack.
    std::array<char, 64> ended{};
    if (number.size() >= ended.size()) throw Unsupported();
    std::memcpy(ended.data(), number.data(), number.size());
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(ended.data(), &end);
    if (errno == ERANGE || end != ended.data() + number.size()) throw Unsupported();
    return value;
#endif
}

float JsonCursor::Float() {
    const std::string_view number = NumberText();
    const char* const first = number.data();
    const char* const last = first + number.size();
    if (number.find_first_of(".eE") == std::string_view::npos) {
        // Whole numbers the tree keeps as 64-bit integers; longer ones it keeps otherwise.
        if (number.size() > 18) throw Unsupported();
        std::int64_t whole = 0;
        if (std::from_chars(first, last, whole).ec != std::errc()) throw Unsupported();
        return static_cast<float>(whole);
    }
    const float f = static_cast<float>(ParseDouble(number));
    if (!std::isfinite(f)) throw Unsupported();
    return f;
}

bool JsonCursor::Null() {
    if (Peek() != 'n') return false;
    SkipLiteral("null");
    return true;
}

void JsonCursor::SkipLiteral(std::string_view word) {
    if (text_.substr(at_, word.size()) != word) throw Unsupported();
    at_ += word.size();
}

void JsonCursor::Skip() {
    // Nested values are skipped with an explicit stack of what closes them.
    std::string closers;
    do {
        const char c = Peek();
        if (!closers.empty() && c == closers.back()) {
            ++at_;
            closers.pop_back();
            first_ = false;
            continue;
        }
        if (!closers.empty()) {
            if (!first_) Expect(',');
            first_ = false;
            if (closers.back() == '}') {
                String();
                Expect(':');
            }
        }
        switch (Peek()) {
            case '{':
            case '[':
                if (closers.size() == kMaxDepth) throw Unsupported();
                closers.push_back(text_[at_] == '{' ? '}' : ']');
                ++at_;
                first_ = true;
                continue;
            case '"': String(); break;
            case 't': SkipLiteral("true"); break;
            case 'f': SkipLiteral("false"); break;
            case 'n': SkipLiteral("null"); break;
            default: NumberText(); break;
        }
        first_ = false;
    } while (!closers.empty());
}

void JsonCursor::End() {
    if (Peek() != '\0' || at_ != text_.size()) throw Unsupported();
}

} // namespace engine
