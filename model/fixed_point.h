// Fixed-point decimal: a signed 64-bit count of ten-thousandths. Every comparison of a
// reading with the expected value is made here, exactly, after rounding to four decimals.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>

namespace trainer {

class FixedPoint {
public:
    static constexpr std::int64_t kScale = 10000;

    constexpr FixedPoint() = default;
    static constexpr FixedPoint fromCount(std::int64_t count) { return FixedPoint(count); }

    // Rounds x * 10000 to the nearest integer, halfway cases to even. A non-finite x or a
    // result outside the signed 64-bit range gives no value: overflow is never wrapped.
    static std::optional<FixedPoint> fromDouble(double x);

    constexpr std::int64_t count() const { return count_; }
    double toDouble() const { return static_cast<double>(count_) / kScale; }

    // Checked sum and difference: no value when the result leaves the 64-bit range.
    std::optional<FixedPoint> plus(FixedPoint other) const;
    std::optional<FixedPoint> minus(FixedPoint other) const;

    friend constexpr auto operator<=>(FixedPoint, FixedPoint) = default;

private:
    constexpr explicit FixedPoint(std::int64_t count)
        : count_(count) {}
    std::int64_t count_ = 0;
};

} // namespace trainer
