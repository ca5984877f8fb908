#pragma once
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// A forward-only reader over JSON text, for loaders that read an asset straight
// into their own data instead of building the JSON library's tree first. It takes
// only what it can read exactly as the tree would give it: numbers as the tree's
// float reads give them, strings without escapes or bytes beyond ASCII. Anything
// else, malformed text included, throws Unsupported, and the loader reads the same
// text through the tree, which then reports errors as it always did.
class JsonCursor {
public:
    struct Unsupported : std::runtime_error {
        Unsupported() : std::runtime_error("text the JSON cursor does not read") {}
    };

    explicit JsonCursor(std::string_view text) : text_(text) {}

    // Object members: BeginObject, then NextKey until it returns false; after each
    // key, read or Skip its value.
    void BeginObject() { Expect('{'); first_ = true; }
    bool NextKey(std::string_view& key);
    // The next member named in names, as its index there; members of other names are
    // skipped; -1 at the object's end. A name met again is Unsupported (the tree keeps
    // the last). seen gathers bit i for names[i], for Has.
    int NextField(std::initializer_list<std::string_view> names, unsigned& seen);
    static bool Has(unsigned seen, int field) { return (seen >> field) & 1u; }
    // Array items: BeginArray, then NextItem until it returns false.
    void BeginArray() { Expect('['); first_ = true; }
    bool NextItem();

    std::string_view String();
    // A number as the tree reads it into a float: whole numbers through a 64-bit
    // integer, the others through a double; a float that overflows is Unsupported.
    float Float();
    // Consumes a null and returns true, or leaves anything else where it is.
    bool Null();
    bool IsString() { return Peek() == '"'; }
    void Skip();
    // Only white space may follow the top-level value.
    void End();

private:
    static double ParseDouble(std::string_view number);
    char Peek();
    void Expect(char c);
    bool AtEnd(char close);
    void SkipLiteral(std::string_view word);
    std::string_view NumberText();

    std::string_view text_;
    std::size_t at_ = 0;
    bool first_ = true; // the next member or item is the first of its object or array
};

} // namespace engine
