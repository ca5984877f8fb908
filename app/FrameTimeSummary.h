#pragma once
#include <array>
#include <cstdint>

namespace brawler {

// The distribution of frame times of a run in a fixed amount of memory, however
// long the run: a histogram of logarithmic buckets, each 1% wider than the last,
// from 0.0001 ms to 100 s. A quantile is read as the middle of the bucket that
// holds it, so it is within half a percent of the exact value; the exact smallest
// and largest times are kept too, no quantile reads outside them, and one that
// falls among the times beyond either end reads as that end's extreme.
class FrameTimeSummary {
public:
    void Add(double milliseconds);
    long long Count() const { return count_; }
    // The time at quantile q (0 to 1) as the nearest rank of the sorted times:
    // q = 0.5 the median, 0.99 the 99th percentile; 0 when nothing was added.
    double Quantile(double q) const;

private:
    static constexpr double kLowest = 1e-4;
    static constexpr double kGrowth = 1.01;
    static constexpr std::size_t kBuckets = 2084;   // kLowest * kGrowth^2083 > 1e5 ms

    static std::size_t BucketOf(double milliseconds);
    static double MiddleOf(std::size_t bucket);

    std::array<std::uint64_t, kBuckets> counts_{};
    long long count_ = 0;
    double smallest_ = 0;
    double largest_ = 0;
};

} // namespace brawler
