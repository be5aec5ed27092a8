// Conversions between double, single and 16-bit integers that never rely on an
// out-of-range cast.
#include "numeric.h"

#include <cmath>
#include <limits>

namespace trainer {

namespace {

constexpr double kInt16Min = std::numeric_limits<std::int16_t>::min();
constexpr double kInt16Max = std::numeric_limits<std::int16_t>::max();
constexpr double kFloatMax = std::numeric_limits<float>::max();

// The halfway point between the largest single, (2 - 2^-23) * 2^127, and 2^128, where the
// next single would stand if the exponent allowed it. Round to nearest takes everything
// below it to the largest single and, ties going to the even 2^128, everything from it on
// to infinity.
constexpr double kFloatOverflowThreshold = 0x1.ffffffp+127;

} // namespace

std::optional<std::int16_t> toInt16(double x) {
    if (std::isnan(x)) {
        return std::nullopt;
    }
    const double rounded = std::nearbyint(x);
    if (rounded < kInt16Min || rounded > kInt16Max) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(rounded);
}

std::int16_t toInt16Saturated(double x) {
    if (std::isnan(x)) {
        return 0;
    }
    const double rounded = std::nearbyint(x);
    if (rounded <= kInt16Min) {
        return std::numeric_limits<std::int16_t>::min();
    }
    if (rounded >= kInt16Max) {
        return std::numeric_limits<std::int16_t>::max();
    }
    return static_cast<std::int16_t>(rounded);
}

float toSingle(double x) {
    if (std::isnan(x)) {
        return std::copysign(std::numeric_limits<float>::quiet_NaN(),
                             std::signbit(x) ? -1.0F : 1.0F);
    }
    const double magnitude = std::fabs(x);
    if (magnitude <= kFloatMax) {
        return static_cast<float>(x);
    }
    const float sign = std::signbit(x) ? -1.0F : 1.0F;
    if (magnitude < kFloatOverflowThreshold) {
        return sign * std::numeric_limits<float>::max();
    }
    return sign * std::numeric_limits<float>::infinity();
}

float toSingleSaturated(double x) {
    if (std::isnan(x)) {
        return 0.0F;
    }
    if (x > kFloatMax) {
        return std::numeric_limits<float>::max();
    }
    if (x < -kFloatMax) {
        return std::numeric_limits<float>::lowest();
    }
    return static_cast<float>(x);
}

double integerPart(double x) {
    return std::floor(x);
}

} // namespace trainer
