/*
 * Checks that the minimum level filters what reaches stderr but not what a LogCapture receives.
 * Each case logs one line per level with both kinds of capture in place.
 */
#include <iostream>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace {

// stderr redirected into a string for the test's life.
class CapturedStderr {
public:
    // text_ is declared before old_ and so exists when old_'s initialiser hands over its buffer.
    CapturedStderr() : old_(std::cerr.rdbuf(text_.rdbuf())) {}
    // The old buffer returns before text_ is destroyed, so cerr never writes to a dead one.
    ~CapturedStderr() { std::cerr.rdbuf(old_); }
    std::string Text() const { return text_.str(); }

private:
    std::ostringstream text_;
    std::streambuf* old_;
};

TEST(LogTest, TheTerminalShowsWarningsAndErrorsUnlessVerboseWhileSinksHearEverything) {
    struct Case {
        engine::LogLevel minimum;
        const char* expected;
    };
    const Case cases[] = {{engine::LogLevel::Warning, "warning w\nerror e\n"},
                          {engine::LogLevel::Info, "info i\nwarning w\nerror e\n"},
                          {engine::LogLevel::Error, "error e\n"}};
    for (const Case& c : cases) {
        engine::LogCapture capture;
        CapturedStderr err;
        engine::Log::SetStderrMinimum(c.minimum);
        engine::Log::Info("i");
        engine::Log::Warning("w");
        engine::Log::Error("e");
        EXPECT_EQ(err.Text(), c.expected);
        EXPECT_EQ(capture.Lines().size(), 3u);
    }
    // The minimum outlives the test, so it is set back to Warning for those that follow.
    engine::Log::SetStderrMinimum(engine::LogLevel::Warning);
}

} // namespace
