// Conversions between double, single and 16-bit integers at their rounding ties and at the
// edges of each range.
#include "numeric.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>

namespace trainer {
namespace {

// One table drives both 16-bit conversions, so that the reporting and the saturating form are held
// to the same rounding and part only where the result does not fit. The conversions to single are
// checked around the point where rounding tips over to infinity, first in the plain form and then
// in the one that stays finite. NaN is tested with isnan in the plain form, because it never
// compares equal to itself.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr float kFloatMax = std::numeric_limits<float>::max();
constexpr float kFloatInf = std::numeric_limits<float>::infinity();

struct Int16Case {
    double x;
    // Empty when the rounded value does not fit in 16 bits, and for NaN.
    std::optional<std::int16_t> exact;
    // The nearer end of the range when the value does not fit, and 0 for NaN.
    std::int16_t saturated;
};

constexpr Int16Case kInt16Cases[] = {
    {0.5, 0, 0},
    {1.5, 2, 2},
    {2.5, 2, 2},
    {-0.5, 0, 0},
    {-1.5, -2, -2},
    {-2.5, -2, -2},
    {2.4999999, 2, 2},
    {7, 7, 7},
    {32767.4, 32767, 32767},
    {32766.5, 32766, 32766},
    {32767.5, std::nullopt, 32767}, // ties to even 32768, one past the top
    {-32768.5, -32768, -32768},     // ties to even -32768, still inside
    {-32769, std::nullopt, -32768},
    {1e300, std::nullopt, 32767},
    {kInf, std::nullopt, 32767},
    {-kInf, std::nullopt, -32768},
    {kNaN, std::nullopt, 0},
};

TEST(Numeric, ToInt16RoundsTiesToEvenAndReportsOverflow) {
    for (const Int16Case& c : kInt16Cases) {
        EXPECT_EQ(toInt16(c.x), c.exact) << c.x;
        EXPECT_EQ(toInt16Saturated(c.x), c.saturated) << c.x;
    }
}

TEST(Numeric, ToSingleRoundsAndOverflowsToInfinity) {
    // Halfway between the largest single and 2^128: from here on IEEE rounding overflows.
    const double threshold = 0x1.ffffffp+127;
    // The next double above the largest single lies far nearer to it than to the threshold, so it
    // must round back down; a plain comparison with the maximum would overflow too early.
    const double justAboveMax = std::nextafter(static_cast<double>(kFloatMax), kInf);

    EXPECT_EQ(toSingle(0.1), 0.1F);
    EXPECT_EQ(toSingle(kFloatMax), kFloatMax);
    EXPECT_EQ(toSingle(justAboveMax), kFloatMax);
    EXPECT_EQ(toSingle(std::nextafter(threshold, 0.0)), kFloatMax);
    EXPECT_EQ(toSingle(-std::nextafter(threshold, 0.0)), -kFloatMax);
    EXPECT_EQ(toSingle(threshold), kFloatInf);
    EXPECT_EQ(toSingle(-threshold), -kFloatInf);
    EXPECT_EQ(toSingle(1e39), kFloatInf);
    EXPECT_EQ(toSingle(-1e300), -kFloatInf);
    EXPECT_EQ(toSingle(kInf), kFloatInf);
    EXPECT_EQ(toSingle(-kInf), -kFloatInf);
    EXPECT_TRUE(std::isnan(toSingle(kNaN)));
    EXPECT_EQ(toSingle(1e-50), 0.0F);
    EXPECT_EQ(toSingle(1e-40), static_cast<float>(1e-40)); // a subnormal single
}

TEST(Numeric, ToSingleSaturatedIsAlwaysFinite) {
    EXPECT_EQ(toSingleSaturated(2.5), 2.5F);
    EXPECT_EQ(toSingleSaturated(1e39), kFloatMax);
    EXPECT_EQ(toSingleSaturated(kInf), kFloatMax);
    EXPECT_EQ(toSingleSaturated(-kInf), -kFloatMax);
    EXPECT_EQ(toSingleSaturated(kNaN), 0.0F);
}

TEST(Numeric, IntegerPartIsTheFloor) {
    EXPECT_EQ(integerPart(2.9), 2.0);
    EXPECT_EQ(integerPart(3.0), 3.0);
    // Truncation towards zero would give -2 here; the floor goes down to -3.
    EXPECT_EQ(integerPart(-2.5), -3.0);
    EXPECT_EQ(integerPart(0.999999), 0.0);
}

} // namespace
} // namespace trainer
