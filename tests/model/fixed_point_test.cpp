// Fixed point: rounding to four decimals with ties to even, and overflow that is reported
// rather than wrapped.
#include "fixed_point.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

namespace trainer {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

struct RoundingCase {
    const char* name;
    double x;
    std::int64_t count;
};

// Halfway cases: the dyadic fractions, whose product with 10000 is exactly a half, and
// decimals whose product is formed in double and lands on the half there (the stored double
// of 0.00005 lies a hair above it, but times 10000 it rounds to exactly 0.5). Singles, the
// values every comparison converts, give exact products.
constexpr RoundingCase kRounding[] = {
    {"zero", 0.0, 0},
    {"negative zero", -0.0, 0},
    {"0.00005: product 0.5 in double, to even 0", 0.00005, 0},
    {"0.00015 lies just below its half", 0.00015, 1},
    {"2.5e-4: product 2.5 in double, to even 2", 2.5e-4, 2},
    {"3.5e-4: product 3.5 in double, to even 4", 3.5e-4, 4},
    {"-0.00005 to even 0", -0.00005, 0},
    {"-2.5e-4 to even -2", -2.5e-4, -2},
    {"1/32 is 312.5, to 312", 0.03125, 312},
    {"3/32 is 937.5, to 938", 0.09375, 938},
    {"-3/32 to -938", -0.09375, -938},
    {"1/64 is 156.25, down", 0.015625, 156},
    {"3/64 is 468.75, up", 0.046875, 469},
    {"whole value", 600.0, 6000000},
    {"single 0.05 rounds to 500", static_cast<double>(0.05F), 500},
    {"single 0.3 rounds to 3000", static_cast<double>(0.3F), 3000},
    {"single 0.05004", static_cast<double>(0.05004F), 500},
    {"single 0.05006", static_cast<double>(0.05006F), 501},
    {"single 3.00004", static_cast<double>(3.00004F), 30000},
    {"largest that fits", 9.2e14, 9200000000000000000},
    {"most negative count", -0x1p63 / 10000, kMin},
};

TEST(FixedPoint, RoundsToNearestTiesToEven) {
    for (const RoundingCase& c : kRounding) {
        const auto value = FixedPoint::fromDouble(c.x);
        ASSERT_TRUE(value.has_value()) << c.name;
        EXPECT_EQ(value->count(), c.count) << c.name;
    }
}

TEST(FixedPoint, ReportsWhatDoesNotFit) {
    const double tooLarge[] = {
        std::numeric_limits<double>::quiet_NaN(),
        std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(),
        9.3e14,
        -9.3e14,
        0x1p63 / 10000, // the product rounds to 2^63, one past the largest count
        std::numeric_limits<double>::max(),
        static_cast<double>(std::numeric_limits<float>::max()),
    };
    for (double x : tooLarge) {
        EXPECT_FALSE(FixedPoint::fromDouble(x).has_value()) << x;
    }
}

TEST(FixedPoint, LargestDoubleBelowTheLimitStillFits) {
    // 2^63 - 1024 is the last double below 2^63; divided and multiplied back it stays there.
    const double x = std::nextafter(0x1p63, 0.0) / 10000;
    const auto value = FixedPoint::fromDouble(x);
    ASSERT_TRUE(value.has_value());
    EXPECT_GT(value->count(), kMax - 4096);
}

TEST(FixedPoint, CheckedSumAndDifference) {
    const auto a = FixedPoint::fromCount(25000);
    const auto d = FixedPoint::fromCount(5000);
    EXPECT_EQ(a.plus(d), FixedPoint::fromCount(30000));
    EXPECT_EQ(a.minus(d), FixedPoint::fromCount(20000));
    EXPECT_EQ(FixedPoint::fromCount(kMax).plus(FixedPoint::fromCount(0)),
              FixedPoint::fromCount(kMax));
    EXPECT_FALSE(FixedPoint::fromCount(kMax).plus(FixedPoint::fromCount(1)).has_value());
    EXPECT_FALSE(FixedPoint::fromCount(kMin).minus(FixedPoint::fromCount(1)).has_value());
    EXPECT_FALSE(FixedPoint::fromCount(0).minus(FixedPoint::fromCount(kMin)).has_value());
    EXPECT_EQ(FixedPoint::fromCount(-1).minus(FixedPoint::fromCount(kMax)),
              FixedPoint::fromCount(kMin));
}

TEST(FixedPoint, ComparesCountsExactly) {
    EXPECT_EQ(FixedPoint::fromDouble(0.05F), FixedPoint::fromDouble(0.05));
    EXPECT_LT(FixedPoint::fromCount(-1), FixedPoint());
    EXPECT_GT(FixedPoint::fromCount(kMin + 1), FixedPoint::fromCount(kMin));
    EXPECT_DOUBLE_EQ(FixedPoint::fromCount(25000).toDouble(), 2.5);
}

} // namespace
} // namespace trainer
