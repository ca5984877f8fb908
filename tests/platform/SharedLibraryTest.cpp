/*
 * Opens a real system library and a missing one, and checks the functions found and the error
 * text.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/desktop/SharedLibrary.h"

namespace {

TEST(SharedLibrary, FindsTheFunctionsOfALibraryItOpens) {
    std::string error;
    const auto library = engine::SharedLibrary::Open("libc.so.6", error);
    ASSERT_TRUE(library) << error;
    EXPECT_EQ(error, "");
    using Length = std::size_t (*)(const char*);
    // Find gives an untyped address, so it is cast to the signature of strlen before the call.
    const auto length = reinterpret_cast<Length>(library->Find("strlen"));
    ASSERT_NE(length, nullptr);
    EXPECT_EQ(length("brawler"), 7u);
    EXPECT_EQ(library->Find("no_such_function_anywhere"), nullptr);
}

// The text the window's failure shows when SDL itself is missing.
TEST(SharedLibrary, ALibraryThatIsNotThereSaysWhichAndWhy) {
    std::string error;
    EXPECT_FALSE(engine::SharedLibrary::Open("libbrawler-missing-2.0.so.0", error));
    // Searching backwards from position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(error.rfind("Cannot load libbrawler-missing-2.0.so.0: ", 0), 0u) << error;
    EXPECT_NE(error.find("No such file"), std::string::npos) << error;
}

} // namespace
