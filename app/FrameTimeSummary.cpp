#include "app/FrameTimeSummary.h"

#include <algorithm>
#include <cmath>

namespace brawler {

void FrameTimeSummary::Add(double milliseconds) {
    if (!std::isfinite(milliseconds)) return;
    milliseconds = std::max(milliseconds, 0.0);
    smallest_ = count_ == 0 ? milliseconds : std::min(smallest_, milliseconds);
    largest_ = count_ == 0 ? milliseconds : std::max(largest_, milliseconds);
    ++counts_[BucketOf(milliseconds)];
    ++count_;
}

double FrameTimeSummary::Quantile(double q) const {
    if (count_ == 0) return 0;
    // The rank the sorted list of every time would be read at.
    const auto rank = std::min<std::uint64_t>(std::uint64_t(count_ - 1),
                                              std::uint64_t(std::clamp(q, 0.0, 1.0) * double(count_ - 1) + 0.5));
    if (rank == 0) return smallest_;
    if (rank == std::uint64_t(count_ - 1)) return largest_;
    std::uint64_t seen = 0;
    for (std::size_t bucket = 0; bucket < kBuckets; ++bucket) {
        seen += counts_[bucket];
        if (seen <= rank) continue;
        // The end buckets also hold every time beyond them: read as the extremes.
        if (bucket == 0) return smallest_;
        if (bucket == kBuckets - 1) return largest_;
        return std::clamp(MiddleOf(bucket), smallest_, largest_);
    }
    return largest_;
}

std::size_t FrameTimeSummary::BucketOf(double milliseconds) {
    if (milliseconds <= kLowest) return 0;
    const double index = std::log(milliseconds / kLowest) / std::log(kGrowth);
    return std::min(kBuckets - 1, std::size_t(index) + 1);
}

double FrameTimeSummary::MiddleOf(std::size_t bucket) {
    // Bucket b holds (kLowest * g^(b-1), kLowest * g^b]: its geometric middle.
    return kLowest * std::pow(kGrowth, double(bucket) - 0.5);
}

} // namespace brawler
