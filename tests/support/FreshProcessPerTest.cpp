#include <gtest/gtest.h>

#include "support/FreshProcess.h"

namespace testing_support {
namespace {

// Every test starts in a fresh process and leaves nothing behind for the next: what
// it installed, registered or subscribed goes when it ends, even when an assertion
// stopped it half-way.
class FreshProcessPerTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { FreshProcess(); }
    void OnTestEnd(const ::testing::TestInfo&) override { FreshProcess(); }
};

const bool installed = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshProcessPerTest);
    return true;
}();

} // namespace
} // namespace testing_support
