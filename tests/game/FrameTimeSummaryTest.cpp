/*
 * Compares the quantiles of a frame time summary with exact ones taken from the full sorted list.
 * Each distribution feeds the same random times to both, and the summary may differ by half a
 * percent. Two further tests cover empty and unusable input, and the figures as they appear in the
 * JSON run report.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <vector>

#include "app/FrameTimeSummary.h"
#include "app/RunReport.h"

#include <nlohmann/json.hpp>

namespace {

using brawler::FrameTimeSummary;

// The nearest-rank quantile of every time, sorted: what the summary stands for.
double Exact(std::vector<double> times, double q) {
    std::sort(times.begin(), times.end());
    // Adding 0.5 before the cut to an integer rounds to the nearest index. With two times and q
    // 0.5 this is 0.5 + 0.5 = 1, the larger one. The list must not be empty, or size() - 1 would
    // wrap around.
    return times[std::min(times.size() - 1, std::size_t(q * double(times.size() - 1) + 0.5))];
}

struct Distribution {
    const char* name;
    int frames;
    std::function<double(std::mt19937_64&)> draw;
};

void PrintTo(const Distribution& d, std::ostream* out) { *out << d.name << ", " << d.frames << " frames"; }

const Distribution kDistributions[] = {
    {"steady frames", 5000, [](std::mt19937_64&) { return 16.6667; }},
    {"idle menu", 200000, [](std::mt19937_64& r) { return std::uniform_real_distribution(0.004, 0.02)(r); }},
    {"busy fight", 100000, [](std::mt19937_64& r) { return std::lognormal_distribution(1.0, 0.6)(r); }},
    {"rare hitches",
     50000,
     [](std::mt19937_64& r) {
         // One frame in 61, about 1.6 percent, is a hitch. That is more than one percent, so p99
         // should land among the hitches while the median stays between 2 and 3.
         return std::uniform_int_distribution(0, 60)(r) == 0 ? std::uniform_real_distribution(80.0, 400.0)(r)
                                                             : std::uniform_real_distribution(2.0, 3.0)(r);
     }},
    {"one frame", 1, [](std::mt19937_64&) { return 3.5; }},
    {"two frames", 2, [](std::mt19937_64& r) { return std::uniform_real_distribution(1.0, 9.0)(r); }},
    {"below and above the buckets",
     1000,
     [](std::mt19937_64& r) { return std::uniform_int_distribution(0, 1)(r) ? 1e-7 : 4e5; }},
};

class FrameTimeSummaryTest : public ::testing::TestWithParam<Distribution> {};

TEST_P(FrameTimeSummaryTest, MedianAndP99StayWithinHalfAPercentOfTheExactOnes) {
    const Distribution& d = GetParam();
    // A fixed seed gives the same times on every run.
    std::mt19937_64 random(7);
    std::vector<double> times;
    FrameTimeSummary summary;
    for (int i = 0; i < d.frames; ++i) {
        times.push_back(d.draw(random));
        summary.Add(times.back());
    }
    EXPECT_EQ(summary.Count(), d.frames);
    for (const double q : {0.0, 0.5, 0.99, 1.0}) {
        const double exact = Exact(times, q);
        // The allowance scales with the value: about 0.083 at 16.6667, but only about 5e-10 at
        // 1e-7. The tiny 1e-12 keeps it above zero.
        EXPECT_NEAR(summary.Quantile(q), exact, exact * 0.005 + 1e-12) << "q " << q;
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, FrameTimeSummaryTest, ::testing::ValuesIn(kDistributions),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so "idle
                             // menu" becomes "idle_menu".
                             std::string name = info.param.name;
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return name;
                         });

TEST(FrameTimeSummary, NothingAddedReadsZeroAndBadTimesAreLeftOut) {
    FrameTimeSummary summary;
    EXPECT_EQ(summary.Quantile(0.5), 0.0);
    summary.Add(std::nan(""));
    summary.Add(INFINITY);
    EXPECT_EQ(summary.Count(), 0);
    summary.Add(-1.0);   // a clock that stepped back: as fast as a frame gets
    EXPECT_EQ(summary.Quantile(0.99), 0.0);
}

TEST(FrameTimeSummary, TheReportCarriesTheFrameCountMedianAndP99) {
    brawler::RunReport report;
    for (int i = 1; i <= 100; ++i) report.AddFrame(double(i));
    const nlohmann::json json = nlohmann::json::parse(report.ToJson());
    // For the times 1 to 100 the median index is 0.5 * 99 + 0.5 = 50, which holds 51. For p99 it
    // is 98.51 cut to 98, which holds 99.
    EXPECT_EQ(json["frames"], 100);
    EXPECT_NEAR(json["frame_ms"]["median"].get<double>(), 51.0, 51.0 * 0.005);
    EXPECT_NEAR(json["frame_ms"]["p99"].get<double>(), 99.0, 99.0 * 0.005);
}

} // namespace
