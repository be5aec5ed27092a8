// Conversion into the fixed-point decimal and its checked arithmetic.
#include "fixed_point.h"

#include <cmath>
#include <limits>

namespace trainer {

std::optional<FixedPoint> FixedPoint::fromDouble(double x) {
    if (!std::isfinite(x)) {
        return std::nullopt;
    }
    // nearbyint honours the current rounding mode; the program never leaves the default
    // (to nearest, ties to even), which is exactly the rounding the readings are judged by.
    const double rounded = std::nearbyint(x * static_cast<double>(kScale));
    // -2^63 and 2^63 are exact doubles. Casting anything outside [-2^63, 2^63) would be
    // undefined, so the range is settled before the cast.
    constexpr double kLimit = 9223372036854775808.0; // 2^63
    if (!(rounded >= -kLimit && rounded < kLimit)) {
        return std::nullopt;
    }
    return FixedPoint(static_cast<std::int64_t>(rounded));
}

std::optional<FixedPoint> FixedPoint::plus(FixedPoint other) const {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(count_, other.count_, &sum)) {
        return std::nullopt;
    }
    return FixedPoint(sum);
}

std::optional<FixedPoint> FixedPoint::minus(FixedPoint other) const {
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(count_, other.count_, &difference)) {
        return std::nullopt;
    }
    return FixedPoint(difference);
}

} // namespace trainer
