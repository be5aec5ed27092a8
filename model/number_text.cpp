// The number reader behind the answer box and the text forms of the displays' numbers.
#include "number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <system_error>
#include <utility>

namespace trainer {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Walks a text one character at a time, stepping over blanks wherever they stand.
class Cursor {
public:
    explicit Cursor(std::string_view text)
        : text_(text) {
        skipBlanks();
    }

    bool atEnd() const { return position_ == text_.size(); }
    // At the end a '\0', which continues no number.
    char peek() const { return atEnd() ? '\0' : text_[position_]; }
    void advance() {
        ++position_;
        skipBlanks();
    }
    bool take(char c) {
        if (atEnd() || text_[position_] != c) {
            return false;
        }
        advance();
        return true;
    }

private:
    void skipBlanks() {
        while (position_ < text_.size() && isBlank(text_[position_])) {
            ++position_;
        }
    }

    std::string_view text_;
    std::size_t position_ = 0;
};

// Counts stay far from the 64-bit limits, so sums of two of them cannot overflow; no text
// that fits in memory comes near this bound.
constexpr std::int64_t kCountLimit = std::int64_t{1} << 61;

void stepUp(std::int64_t& n) {
    if (n < kCountLimit) {
        ++n;
    }
}
void stepDown(std::int64_t& n) {
    if (n > -kCountLimit) {
        --n;
    }
}

// Correct rounding of a decimal to double never depends on more than 767 significant
// digits, provided the dropped ones are remembered as one non-zero digit at the end.
constexpr std::size_t kMaxSignificantDigits = 800;

// Beyond these decimal orders of magnitude no double lies (largest about 1.8e308,
// smallest positive about 4.9e-324), so the converter is not even asked.
constexpr std::int64_t kMaxOrder = 400;

struct DecimalNumber {
    bool negative = false;
    bool hasDigits = false;
    std::string significant;     // without leading zeros, at most kMaxSignificantDigits
    bool droppedNonZero = false; // a non-zero digit fell beyond the kept ones
    std::int64_t scale = 0;      // value = significant * 10^scale (before the exponent)
    std::int64_t exponent = 0;
};

void readMantissaDigit(DecimalNumber& number, char c, bool fraction) {
    number.hasDigits = true;
    const bool leadingZero = number.significant.empty() && c == '0';
    if (leadingZero) {
        if (fraction) {
            stepDown(number.scale);
        }
        return;
    }
    if (number.significant.size() < kMaxSignificantDigits) {
        number.significant.push_back(c);
        if (fraction) {
            stepDown(number.scale);
        }
        return;
    }
    number.droppedNonZero = number.droppedNonZero || c != '0';
    if (!fraction) {
        stepUp(number.scale);
    }
}

void readExponent(Cursor& cursor, DecimalNumber& number) {
    if (!cursor.take('e') && !cursor.take('E')) {
        return;
    }
    bool negative = false;
    if (!cursor.take('+')) {
        negative = cursor.take('-');
    }
    std::int64_t magnitude = 0;
    while (isDigit(cursor.peek())) {
        magnitude =
            magnitude < kCountLimit / 10 ? magnitude * 10 + (cursor.peek() - '0') : kCountLimit;
        cursor.advance();
    }
    number.exponent = negative ? -magnitude : magnitude;
}

DecimalNumber scanNumber(std::string_view text) {
    DecimalNumber number;
    Cursor cursor(text);
    if (!cursor.take('+')) {
        number.negative = cursor.take('-');
    }
    while (isDigit(cursor.peek())) {
        readMantissaDigit(number, cursor.peek(), false);
        cursor.advance();
    }
    if (cursor.take('.')) {
        while (isDigit(cursor.peek())) {
            readMantissaDigit(number, cursor.peek(), true);
            cursor.advance();
        }
    }
    if (number.hasDigits) {
        readExponent(cursor, number);
    }
    return number;
}

double magnitudeOf(DecimalNumber& number) {
    if (number.significant.empty()) {
        return 0.0; // no digits, or only zeros: whatever the exponent says
    }
    if (number.droppedNonZero) {
        number.significant.push_back('1');
        stepDown(number.scale); // the extra digit must not change the magnitude
    }
    const std::int64_t power = number.scale + number.exponent;
    const std::int64_t order = static_cast<std::int64_t>(number.significant.size()) - 1 + power;
    if (order > kMaxOrder) {
        return std::numeric_limits<double>::infinity();
    }
    if (order < -kMaxOrder) {
        return 0.0;
    }
    // The converter sees only the plain form assembled here, never the student's text,
    // so it cannot be led astray by the locale or by anything the text holds.
    std::string plain = std::move(number.significant);
    plain += 'e';
    plain += std::to_string(power);
    double value = 0.0;
    const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value,
                                        std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        return order > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    if (result.ec != std::errc()) {
        return 0.0;
    }
    return value;
}

} // namespace

double ReadNumber(std::string_view text) {
    DecimalNumber number = scanNumber(text);
    const double magnitude = magnitudeOf(number);
    if (magnitude == 0.0) {
        return 0.0;
    }
    return number.negative ? -magnitude : magnitude;
}

std::string TextOf(std::int16_t value) {
    return std::to_string(value);
}

std::string TextOf(float value, std::string_view decimalSeparator) {
    if (std::isnan(value)) {
        return "nan";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-inf" : "inf";
    }
    if (value == 0.0F) {
        return "0"; // negative zero too
    }
    // The shortest digits come from the scientific form; laid out plainly here, so that a
    // large single shows those digits and zeros rather than its exact binary value.
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::scientific);
    if (result.ec != std::errc()) {
        return "nan"; // cannot happen: a single needs at most 15 characters here
    }
    const std::string_view scientific(buffer.data(),
                                      static_cast<std::size_t>(result.ptr - buffer.data()));
    const std::size_t exponentAt = scientific.find('e');
    std::string digits;
    for (const char c : scientific.substr(0, exponentAt)) {
        if (isDigit(c)) {
            digits.push_back(c);
        }
    }
    int exponent = 0;
    const std::string_view exponentText = scientific.substr(exponentAt + 1);
    const char* exponentBegin = exponentText.data() + (exponentText.front() == '+' ? 1 : 0);
    std::from_chars(exponentBegin, exponentText.data() + exponentText.size(), exponent);

    std::string text = value < 0 ? "-" : "";
    if (exponent < 0) {
        text += '0';
        text += decimalSeparator;
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text += digits;
        return text;
    }
    const auto wholeDigits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= wholeDigits) {
        text += digits;
        text.append(wholeDigits - digits.size(), '0');
        return text;
    }
    text.append(digits, 0, wholeDigits);
    text += decimalSeparator;
    text.append(digits, wholeDigits);
    return text;
}

std::string TextOf(FixedPoint value, std::string_view decimalSeparator) {
    const std::int64_t count = value.count();
    const bool negative = count < 0;
    // In unsigned arithmetic the most negative count has a magnitude too.
    const std::uint64_t magnitude = negative ? std::uint64_t{0} - static_cast<std::uint64_t>(count)
                                             : static_cast<std::uint64_t>(count);
    constexpr auto kScale = static_cast<std::uint64_t>(FixedPoint::kScale);

    std::string text = negative ? "-" : "";
    text += std::to_string(magnitude / kScale);
    std::uint64_t fraction = magnitude % kScale;
    if (fraction == 0) {
        return text;
    }
    std::string fractionDigits(4, '0');
    for (auto digit = fractionDigits.rbegin(); digit != fractionDigits.rend(); ++digit) {
        *digit = static_cast<char>('0' + fraction % 10);
        fraction /= 10;
    }
    fractionDigits.erase(fractionDigits.find_last_not_of('0') + 1);
    text += decimalSeparator;
    text += fractionDigits;
    return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    if (from.empty()) {
        return std::string(text);
    }
    std::string result;
    result.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t found = text.find(from); found != std::string_view::npos;
         found = text.find(from, start)) {
        result.append(text, start, found - start);
        result.append(to);
        start = found + from.size();
    }
    result.append(text, start);
    return result;
}

} // namespace trainer
