#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <bit>
#include <cstdint>
#include <string>

#include "engine/core/JsonCursor.h"

using engine::JsonCursor;

namespace {

float TreeFloat(const std::string& number) { return nlohmann::json::parse(number).get<float>(); }

float CursorFloat(const std::string& number) {
    JsonCursor cursor(number);
    const float f = cursor.Float();
    cursor.End();
    return f;
}

// Numbers come out bit for bit as the tree's float reads give them: whole numbers
// through an integer (so "-0" is +0), the others rounded once through a double.
TEST(JsonCursor, NumbersReadAsTheTreeReadsThem) {
    for (const char* number : {"0", "-0", "-0.0", "1.5", "0.1", "1e3", "-2.5E-3", "2.07", "123456789",
                                     "16777217", "0.30000000000000004", "3.4028235e38", "1e-45", "-121.0",
                                     // Halfway and near-halfway texts, where a double
                                     // rounded otherwise than strtod rounds it shows.
                                     "1.000000059604644775390625", "1.00000005960464477539062499",
                                     "1.00000005960464477539062501", "9007199254740993.0",
                                     "0.1000000000000000055511151231257827", "123456.789e-2", "7.038531e-26"}) {
        SCOPED_TRACE(number);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(CursorFloat(number)), std::bit_cast<std::uint32_t>(TreeFloat(number)));
    }
}

// Beyond a double's normal range a number is either read as the tree reads it or left
// to the tree, never read otherwise.
TEST(JsonCursor, NumbersAtTheEdgeOfADoubleAreTheTreesOrLeftToIt) {
    for (const char* number : {"2.2250738585072011e-308", "4.9e-324", "1e-320", "1.7976931348623157e308"}) {
        SCOPED_TRACE(number);
        try {
            EXPECT_EQ(std::bit_cast<std::uint32_t>(CursorFloat(number)),
                      std::bit_cast<std::uint32_t>(TreeFloat(number)));
        } catch (const JsonCursor::Unsupported&) {
        }
    }
}

// What is not a JSON number, or not one the cursor reads exactly, is left to the tree.
TEST(JsonCursor, LeavesOtherTextToTheTree) {
    for (const char* text : {"01", "1.", ".5", "+1", "1e", "--1", "1e400", "1234567890123456789012", "true",
                                   "\"1\"", "1 2"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(CursorFloat(text), JsonCursor::Unsupported);
    }
}

// Members are found by name in any order, others skipped however deep they nest;
// a member named twice is left to the tree, which keeps the last.
TEST(JsonCursor, FieldsByNameOnceEach) {
    JsonCursor cursor(R"({"skip": {"a": [1, {"b": null}], "c": "d"}, "y": 2, "x": 1, "more": [true, false]})");
    unsigned seen = 0;
    float x = 0, y = 0;
    cursor.BeginObject();
    for (int field; (field = cursor.NextField({"x", "y"}, seen)) >= 0;) (field == 0 ? x : y) = cursor.Float();
    cursor.End();
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 2.0f);
    EXPECT_TRUE(JsonCursor::Has(seen, 0) && JsonCursor::Has(seen, 1));

    JsonCursor twice(R"({"x": 1, "x": 2})");
    seen = 0;
    twice.BeginObject();
    ASSERT_EQ(twice.NextField({"x"}, seen), 0);
    twice.Float();
    EXPECT_THROW(twice.NextField({"x"}, seen), JsonCursor::Unsupported);
    for (const char* broken : {R"({"a": 1,})", R"({"a" 1})", R"([1 2])", R"({"a": [1, 2})"}) {
        SCOPED_TRACE(broken);
        JsonCursor c(broken);
        EXPECT_THROW(c.Skip(), JsonCursor::Unsupported);
    }
}

} // namespace
