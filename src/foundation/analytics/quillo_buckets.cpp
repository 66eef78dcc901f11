/*
 * Maps coin amounts and elapsed seconds to range labels by searching tables sorted by their
 * highest value.
 */
#include "foundation/analytics/quillo_buckets.h"

#include <algorithm>
#include <limits>
#include <span>

namespace orvane {
namespace {

struct Bucket {
  // Inclusive: 2000 coins give "1001~2000", and 2001 give "2001~3000".
  int highest;
  std::string_view name;
};

// Ends each table, so BucketOf finds an entry for any int and can dereference the result
// unchecked.
constexpr int kUnbounded = std::numeric_limits<int>::max();

constexpr Bucket kCoinBuckets[] = {
    {1000, "0~1000"},    {2000, "1001~2000"},   {3000, "2001~3000"},    {5000, "3001~5000"},    {7000, "5001~7000"},
    {9000, "7001~9000"}, {12000, "9001~12000"}, {15000, "12001~15000"}, {kUnbounded, ">15000"},
};
constexpr Bucket kTimeBuckets[] = {{30, "0~30s"}, {89, "30~90s"}, {179, "90~180s"}, {kUnbounded, ">180s"}};

// Needs ascending `highest` values, as it takes the first entry that is not below `value`.
std::string_view BucketOf(std::span<const Bucket> buckets, int value) {
  return std::ranges::lower_bound(buckets, value, {}, &Bucket::highest)->name;
}

}  // namespace

std::string_view GetStringCoinData(int coin) { return BucketOf(kCoinBuckets, coin); }

int GetTimeIntervalOfNum(DateTime time) { return Now().WholeSecondsSince(time); }

std::string_view GetTimeIntervalOfString(DateTime time) { return BucketOf(kTimeBuckets, GetTimeIntervalOfNum(time)); }

}  // namespace orvane
