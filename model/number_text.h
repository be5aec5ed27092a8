// Numbers as text and text as numbers, the way the instrument's displays show and read them.
// The decimal separator is the user's and is passed in, so the rules hold for any locale.
#pragma once

#include "fixed_point.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace trainer {

// The number at the start of a text: blanks (space, tab, line feed, carriage return) are
// skipped wherever they stand, then an optional sign, digits with "." as the only decimal
// point, and an optional exponent (e or E, optional sign, digits). Reading stops at the
// first character that cannot continue the number; 0 where the text holds no number.
// Total: never throws and never reads past the text. A magnitude beyond the double range
// gives an infinity of its sign; one below it gives 0.
double ReadNumber(std::string_view text);

// Decimal digits, a minus sign where negative, no leading blank: "0", "1270", "-5".
std::string TextOf(std::int16_t value);

// Shortest decimal that reads back to the same single, in plain (never exponent) notation,
// no leading blank, no trailing zeros, a zero before the separator below 1: "1270", "17,5",
// "0.05". Negative zero shows as "0"; infinities as "inf" or "-inf", NaN as "nan".
std::string TextOf(float value, std::string_view decimalSeparator);

// The same form for a fixed-point value: whole values as digits, otherwise up to four
// fractional digits without trailing zeros: "10", "2,5", "0.01".
std::string TextOf(FixedPoint value, std::string_view decimalSeparator);

// Every occurrence of `from` in `text` replaced by `to`, scanning left to right without
// rescanning replaced text. An empty `from` leaves the text as it is.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

} // namespace trainer
