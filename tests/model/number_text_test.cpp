// The number reader on ordinary, malformed and hostile texts, and the text forms of
// integers, singles and fixed-point values under both decimal separators.
#include "number_text.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace trainer {
namespace {

using namespace std::string_literals;

// Tables pair an input with the exact result expected, and loops run the rows through ReadNumber
// or TextOf, naming the row in the failure message. Doubles are compared with ==, not within a
// tolerance, so a reader that is off by the last bit fails. Inputs too long for a table are built
// by repetition inside their tests. The two directions meet where extreme singles are written by
// TextOf and read back by ReadNumber. The ReplaceAll cases at the end stand apart, and the tests
// share nothing but constants.
constexpr double kInf = std::numeric_limits<double>::infinity();

struct ReadCase {
    const char* name;
    // A std::string rather than a C string, so that a row can carry an embedded NUL with text
    // after it.
    std::string text;
    // Compared with ==, under which 0 and -0 are equal, so a row expecting 0 accepts either sign.
    double value;
};

// The rows fix the grammar: blanks are skipped anywhere, then come at most one sign, digits with
// at most one point, and an exponent that counts only if it has digits. Reading stops at the first
// character that does not fit and keeps what came before: "1.2.3" gives 1.2 and "1e-" gives 1.
// With no digits before that point the result is 0, and a magnitude beyond the double range gives
// a signed infinity.
const ReadCase kReadCases[] = {
    {"empty", "", 0},
    {"blanks only", " \t\r\n ", 0},
    {"plain integer", "1270", 1270},
    {"decimal", "2.5", 2.5},
    {"leading point", ".5", 0.5},
    {"trailing point", "5.", 5},
    {"point alone", ".", 0},
    {"plus sign", "+5", 5},
    {"minus sign", "-2.5", -2.5},
    {"sign alone", "-", 0},
    {"two signs", "--5", 0},
    {"mixed signs", "+-5", 0},
    {"blanks everywhere", " 1 2\t3 . 5 ", 123.5},
    {"blank after the sign", "- 5", -5},
    {"exponent", "1E3", 1000},
    {"negative exponent", "25e-2", 0.25},
    {"exponent with blanks", "1 e + 3", 1000},
    {"exponent without digits", "1e", 1},
    {"exponent sign without digits", "1e-", 1},
    {"exponent alone", "e5", 0},
    {"point then exponent", ".e5", 0},
    {"second exponent stops", "1e5e3", 1e5},
    {"fraction in exponent stops", "1e2.5", 100},
    {"second point stops", "1.2.3", 1.2},
    {"comma stops", "1,2,3", 1},
    {"letters after", "12abc", 12},
    {"letters before", "abc12", 0},
    {"hex is not read", "0x10", 0},
    {"nan is no number", "nan", 0},
    {"inf is no number", "inf", 0},
    {"signed infinity is no number", "-Infinity", 0},
    {"leading zeros", "000.0001", 1e-4},
    {"exact decimal", "3.00004", 3.00004},
    {"negative zero", "-0", 0},
    {"zero with huge exponent", "0e999999", 0},
    {"zeros with huge exponent", "0.000e+99999999999999999999", 0},
    {"beyond the double range", "1e999999", kInf},
    {"negative beyond the range", "-1e400", -kInf},
    {"huge exponent digits", "1e99999999999999999999999999", kInf},
    {"below the double range", "1e-400", 0},
    {"negative below the range", "-1e-400", 0},
    {"largest double", "1.7976931348623157e308", std::numeric_limits<double>::max()},
    {"just past the largest double", "1.8e308", kInf},
    {"subnormal", "1e-310", 1e-310},
    {"smallest subnormal", "4.9e-324", std::numeric_limits<double>::denorm_min()},
    {"rounds to zero", "2e-324", 0},
    {"tie of doubles goes to even", "9007199254740993", 9007199254740992.0},
    {"embedded NUL stops",
     "7\0"s
     "8",
     7},
    {"invalid UTF-8 before",
     "\xff\xfe"s
     "5",
     0},
    {"invalid UTF-8 after", "5\xff"s, 5},
    {"Cyrillic after", "2,5 В", 2},
    {"Arabic-Indic digit", "\xd9\xa1", 0},
    {"full-width digit", "\xef\xbc\x95", 0},
    {"high byte bits alone", "\x80\x81\xc0", 0},
};

TEST(ReadNumber, ReadsTheNumberAtTheStartOfTheText) {
    for (const ReadCase& c : kReadCases) {
        EXPECT_EQ(ReadNumber(c.text), c.value) << c.name;
    }
}

// A million characters of one sort must neither overflow a counter nor use up the room for
// significant digits.
TEST(ReadNumber, LongTexts) {
    const std::string million(1'000'000, '7');
    EXPECT_EQ(ReadNumber(million), kInf);
    EXPECT_EQ(ReadNumber("-" + million), -kInf);
    // A million sevens after the point come to 7/9, whose nearest double is this one.
    EXPECT_EQ(ReadNumber("0." + million), 0.7777777777777778);
    // The value is 1e-1000001, far below the smallest subnormal, so it rounds to 0.
    EXPECT_EQ(ReadNumber("0." + std::string(1'000'000, '0') + "1"), 0);
    EXPECT_EQ(ReadNumber(std::string(1'000'000, '0') + "42"), 42);
    EXPECT_EQ(ReadNumber(std::string(1'000'000, ' ') + "42"), 42);
    // Zeros that lead the exponent carry no weight: this is 1e5, not an exponent too large to
    // hold.
    EXPECT_EQ(ReadNumber("1e" + std::string(1'000'000, '0') + "5"), 1e5);
    // The exponent has a million digits; a counter that wrapped round could turn this tiny number
    // into a large one.
    EXPECT_EQ(ReadNumber("1e-" + std::string(1'000'000, '9')), 0);
    EXPECT_EQ(ReadNumber(std::string(1'000'000, 'x')), 0);
    EXPECT_EQ(ReadNumber(std::string(1'000'000, '\xff')), 0);
}

TEST(ReadNumber, ManyDigitsShiftedByTheExponent) {
    // The digits beyond those kept still count towards the magnitude.
    EXPECT_EQ(ReadNumber("1" + std::string(400, '0') + "e-400"), 1);
    // The 1 stands in decimal place 401, so the text means 1e-401 times 1e401. Converting the
    // digits before applying the exponent would already have given 0.
    EXPECT_EQ(ReadNumber("0." + std::string(400, '0') + "1e401"), 1);
    // 25 with 2000 zeros is 2.5e2001, infinite as a double until the exponent brings it back to
    // 2.5.
    EXPECT_EQ(ReadNumber("25" + std::string(2000, '0') + "e-2001"), 2.5);
    EXPECT_EQ(ReadNumber("0." + std::string(2000, '0') + "25e2001"), 2.5);
}

TEST(ReadNumber, DigitsFarBeyondTheKeptOnesStillDecideATie) {
    // 2^53 + 1 lies halfway between two doubles; the faintest excess takes it up.
    const std::string tie = "9007199254740993";
    // Zeros add nothing, so the tie stands and goes to the even neighbour, ...992.
    EXPECT_EQ(ReadNumber(tie + "." + std::string(2000, '0')), 9007199254740992.0);
    EXPECT_EQ(ReadNumber(tie + "." + std::string(2000, '0') + "1"), 9007199254740994.0);
    // The same value as the line before, written without a point: the last 1 is worth 1e-2001
    // after the shift.
    EXPECT_EQ(ReadNumber(tie + std::string(2000, '0') + "1e-2001"), 9007199254740994.0);
}

TEST(TextOfInt16, PlainDigitsWithoutABlank) {
    EXPECT_EQ(TextOf(std::int16_t{0}), "0");
    EXPECT_EQ(TextOf(std::int16_t{1270}), "1270");
    EXPECT_EQ(TextOf(std::int16_t{-5}), "-5");
    EXPECT_EQ(TextOf(std::int16_t{32767}), "32767");
    // The magnitude 32768 does not fit in 16 bits, so negating within the type before writing the
    // digits would go wrong.
    EXPECT_EQ(TextOf(std::int16_t{-32768}), "-32768");
}

struct FloatCase {
    float value;
    const char* point;
    const char* comma;
};

// The form has no exponent: the largest single is its shortest digits, 34028235, padded with zeros
// to full length. Minus zero loses its sign, and infinities and NaN read the same under both
// separators.
const FloatCase kFloatCases[] = {
    {0.0F, "0", "0"},
    {-0.0F, "0", "0"},
    {1270.0F, "1270", "1270"},
    {17.5F, "17.5", "17,5"},
    {0.05F, "0.05", "0,05"},
    {0.3F, "0.3", "0,3"},
    {-2.5F, "-2.5", "-2,5"},
    {3720.25F, "3720.25", "3720,25"},
    {1e10F, "10000000000", "10000000000"},
    {1e-5F, "0.00001", "0,00001"},
    {std::numeric_limits<float>::max(), "340282350000000000000000000000000000000",
     "340282350000000000000000000000000000000"},
    {std::numeric_limits<float>::infinity(), "inf", "inf"},
    {-std::numeric_limits<float>::infinity(), "-inf", "-inf"},
    {std::numeric_limits<float>::quiet_NaN(), "nan", "nan"},
};

TEST(TextOfSingle, ShortestPlainFormWithTheSeparator) {
    for (const FloatCase& c : kFloatCases) {
        EXPECT_EQ(TextOf(c.value, "."), c.point) << c.point;
        EXPECT_EQ(TextOf(c.value, ","), c.comma) << c.point;
    }
}

TEST(TextOfSingle, ExtremesReadBackExactly) {
    // The single nearest to 16777217 is 16777216, since 2^24 + 1 needs one bit too many; the text
    // must give back the stored value, not the literal.
    for (float value :
         {std::numeric_limits<float>::denorm_min(), -std::numeric_limits<float>::min(),
          std::nextafter(1.0F, 0.0F), 0.1F, 16777217.0F}) {
        const std::string text = TextOf(value, ".");
        EXPECT_EQ(text.find('e'), std::string::npos) << text;
        // ReadNumber returns a double, so the result is narrowed before it is compared with the
        // single.
        EXPECT_EQ(static_cast<float>(ReadNumber(text)), value) << text;
    }
}

TEST(TextOfSingle, AnySeparatorText) {
    // The separator is a text of two bytes here, not one character. The expected literal is split
    // because the hex escape would otherwise take the 5 as a further digit.
    EXPECT_EQ(TextOf(2.5F, "\xd9\xab"), "2\xd9\xab"
                                        "5"); // the Arabic decimal separator
}

struct FixedCase {
    // The value in ten-thousandths: 25000 is 2.5 and 1 is 0.0001.
    std::int64_t count;
    const char* point;
    const char* comma;
};

// The last row's magnitude is one more than the largest 64-bit integer, so its digits cannot come
// from simply negating the count.
constexpr FixedCase kFixedCases[] = {
    {0, "0", "0"},
    {100000, "10", "10"},
    {6000000, "600", "600"},
    {25000, "2.5", "2,5"},
    {500, "0.05", "0,05"},
    {100, "0.01", "0,01"},
    {1, "0.0001", "0,0001"},
    {12345, "1.2345", "1,2345"},
    {10010, "1.001", "1,001"},
    {-25000, "-2.5", "-2,5"},
    {-1, "-0.0001", "-0,0001"},
    {-30000, "-3", "-3"},
    {std::numeric_limits<std::int64_t>::max(), "922337203685477.5807", "922337203685477,5807"},
    {std::numeric_limits<std::int64_t>::min(), "-922337203685477.5808", "-922337203685477,5808"},
};

TEST(TextOfFixedPoint, DigitsWithoutTrailingZeros) {
    for (const FixedCase& c : kFixedCases) {
        EXPECT_EQ(TextOf(FixedPoint::fromCount(c.count), "."), c.point) << c.count;
        EXPECT_EQ(TextOf(FixedPoint::fromCount(c.count), ","), c.comma) << c.count;
    }
}

TEST(ReplaceAll, EveryOccurrenceLeftToRightWithoutRescanning) {
    EXPECT_EQ(ReplaceAll("1,2,3", ",", "."), "1.2.3");
    EXPECT_EQ(ReplaceAll(",,", ",", "."), "..");
    EXPECT_EQ(ReplaceAll("2.5", ",", "."), "2.5");
    EXPECT_EQ(ReplaceAll("", ",", "."), "");
    // The first two letters are replaced and the search goes on behind them, which leaves a single
    // "a" that no longer matches.
    EXPECT_EQ(ReplaceAll("aaa", "aa", "b"), "ba");
    // The replacement contains the text searched for; scanning it again would never end.
    EXPECT_EQ(ReplaceAll("a", "a", "aa"), "aa");
    // An empty search text would match at every position, so it leaves the text as it is.
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(ReplaceAll("кОм,Ом", ",", "."), "кОм.Ом");
    // The comma after the NUL is replaced too, so the length comes from the string and not from a
    // terminator.
    EXPECT_EQ(ReplaceAll("x\0,y"s, ",", "."), "x\0.y"s);
}

} // namespace
} // namespace trainer
