// Conversions between the number types the instrument works in: double, single precision
// and signed 16-bit integers. Every conversion rounds to nearest with ties to even and
// reports what does not fit instead of invoking undefined behaviour.
#pragma once

#include <cstdint>
#include <optional>

namespace trainer {

// Nearest 16-bit integer, halfway cases to even; no value when it does not fit (or for NaN).
std::optional<std::int16_t> toInt16(double x);

// Like toInt16, but a value beyond the range gives the nearest end of it (NaN gives 0).
std::int16_t toInt16Saturated(double x);

// Nearest single-precision value. A double beyond the single range becomes an infinity of
// its sign (what IEEE rounding gives), without the undefined cast.
float toSingle(double x);

// Like toSingle, but a finite or infinite value beyond the single range becomes the
// largest finite single of its sign, and NaN becomes 0: the result is always finite.
float toSingleSaturated(double x);

// The largest integer not above x.
double integerPart(double x);

} // namespace trainer
