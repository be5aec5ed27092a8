// The expected reading of every task that can be drawn, and the judging of typed answers:
// the worked cases, the tolerance of every range position, and hostile texts.
#include "answer_check.h"
#include "number_text.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace trainer {
namespace {

using namespace std::string_literals;

// GoogleTest builds a new fixture for each test, so every test fills its own tables and none can
// see changes made by another. The tests chain the two steps of the model: ComputeExpectedReading
// turns a task into its value, and CheckAnswer judges a typed text against such a value.
class AnswerCheck : public ::testing::Test {
protected:
    // Used twice for different purposes: with the task's range it gives the expected reading, and
    // with the position the switch shows it gives the tolerance.
    const RangeTable RangeFullScale = FilledRangeTable();
    const ScaleTables scales = FilledScaleTables();

    // Returns a plain value so that callers can compare at once. A missing reading is recorded as
    // a failure naming the task, and the zero returned in its place only lets the test run on. It
    // therefore suits only tasks that must have a reading.
    FixedPoint expected(std::int16_t ModePos, std::int16_t RangePos, std::int16_t divisions) const {
        const auto value =
            ComputeExpectedReading(ModePos, RangePos, divisions, RangeFullScale, scales);
        EXPECT_TRUE(value.has_value()) << ModePos << "/" << RangePos << "/" << divisions;
        return value.value_or(FixedPoint());
    }
};

// Full scale of every linear position in ten-thousandths of its unit.
constexpr std::pair<std::int16_t, std::int64_t> kLinearFullScales[] = {
    {1, 6000000}, {2, 3000000}, {3, 1500000}, {4, 300000},  {5, 150000}, {6, 60000},
    {7, 30000},   {8, 15000},   {9, 3000},    {10, 750000}, {14, 60000}, {15, 300000},
    {16, 3000},   {17, 6000},   {18, 15000},  {19, 30000},  {20, 60000}, {21, 150000},
};

// Positions 0 and 11 to 13 are absent from the table because off, ohms and kilo-ohms have no
// linear full scale.
TEST_F(AnswerCheck, LinearTasksReadTheExactDecimal) {
    for (const auto& [position, fullScale] : kLinearFullScales) {
        // The loop variable shares its name with the namespace. A name in front of :: is looked up
        // only among namespaces, types and templates, so mode::Direct still resolves.
        for (std::int16_t mode : {mode::Alternating, mode::Direct}) {
            for (std::int16_t divisions = 1; divisions <= kLinearDivisions; ++divisions) {
                // Position 5 at 5 divisions gives 150000 * 5 / 30 = 25000, which is 2.5. Every
                // full scale in the table is a multiple of 30, so the integer division loses
                // nothing; a new entry must keep to that for the comparison to stay exact.
                EXPECT_EQ(expected(mode, position, divisions).count(),
                          fullScale * divisions / kLinearDivisions)
                    << "mode " << mode << " position " << position << " divisions " << divisions;
            }
        }
    }
}

TEST_F(AnswerCheck, ResistanceTasksReadTheMarkUnderTheNeedle) {
    // The marks in tenths of an ohm and in hundredths of a kilo-ohm.
    constexpr std::int64_t ohmTenths[kLastOhmPoint] = {
        5,  10,  15,  20,  25,  30,  35,  40,  45,  50,  55,  60,  70,  80,
        90, 100, 110, 120, 140, 160, 180, 200, 250, 300, 400, 500, 750, 1000};
    // The array bounds come from the model's constants: a surplus mark would not compile, but a
    // lacking one would silently become 0.
    constexpr std::int64_t kiloOhmHundredths[kLastKiloOhmPoint] = {
        5,  10,  15,  20,  25,  30,  35,  40,  45,  50,  60,  70,  80,
        90, 100, 120, 140, 160, 180, 200, 250, 300, 400, 500, 750, 1000};
    for (std::int16_t d = 1; d <= kLastOhmPoint; ++d) {
        // Points count from 1 and the array from 0. Tenths times 1000 give ten-thousandths: point
        // 13 is 70 tenths, so 70000, or 7 ohms.
        EXPECT_EQ(expected(mode::Ohms, range::Ohms, d).count(), ohmTenths[d - 1] * 1000) << d;
    }
    // Both kilo-ohm positions share one row of marks and differ only by the factor. Point 7 is 35
    // hundredths: 3500 (0.35) on x1 and 35000 (3.5) on x10.
    for (std::int16_t d = 1; d <= kLastKiloOhmPoint; ++d) {
        EXPECT_EQ(expected(mode::KiloOhms, range::KiloOhmsX1, d).count(),
                  kiloOhmHundredths[d - 1] * 100)
            << d;
        EXPECT_EQ(expected(mode::KiloOhms, range::KiloOhmsX10, d).count(),
                  kiloOhmHundredths[d - 1] * 1000)
            << d;
    }
}

// Each case spoils one thing and keeps the rest usable. Position 5 with 5 divisions reads 2.5 in a
// linear mode, for example, so in the first two cases only the mode can be the reason for the
// refusal.
TEST_F(AnswerCheck, NoReadingWhereNoRuleApplies) {
    struct Case {
        const char* name;
        std::int16_t mode;
        std::int16_t position;
        std::int16_t divisions;
    };
    const Case cases[] = {
        {"mode 0", 0, 5, 5},
        {"mode 5", 5, 5, 5},
        {"range below the table", mode::Direct, -1, 5},
        {"range past the table", mode::Alternating, kTableSize, 5},
        {"ohm point below the table", mode::Ohms, range::Ohms, -1},
        {"ohm point past the table", mode::Ohms, range::Ohms, kTableSize},
        {"kilo-ohm point past the table", mode::KiloOhms, range::KiloOhmsX1, 32767},
        {"kilo-ohms off the kilo-ohm positions", mode::KiloOhms, range::Ohms, 5},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(
            ComputeExpectedReading(c.mode, c.position, c.divisions, RangeFullScale, scales))
            << c.name;
    }
    // Off, the linear modes still read: zero.
    EXPECT_EQ(expected(mode::Direct, range::Off, 5), FixedPoint());
}

// Trailing zeros are dropped, and the separator goes with them when no decimals are left: position
// 15 at 10 divisions is 100000, shown as 10 with either separator.
TEST_F(AnswerCheck, ExpectedReadingAsTheLabelShowsIt) {
    EXPECT_EQ(TextOf(expected(mode::Alternating, 9, 1), ","), "0,01");
    EXPECT_EQ(TextOf(expected(mode::Direct, 5, 5), ","), "2,5");
    EXPECT_EQ(TextOf(expected(mode::KiloOhms, range::KiloOhmsX1, 1), ","), "0,05");
    EXPECT_EQ(TextOf(expected(mode::Alternating, 15, 10), ","), "10");
    EXPECT_EQ(TextOf(expected(mode::Alternating, 15, 10), "."), "10");
}

// One task and one answer to it. The task's range and the position the switch shows are separate
// because the switch may be turned after the task was set: the first fixes the expected value, the
// second the tolerance.
struct WorkedCase {
    const char* name;
    std::int16_t kind; // 0: no task yet
    std::int16_t taskRange;
    std::int16_t divisions;
    std::int16_t switchShows;
    std::string_view expectedUnit;
    std::string_view chosenUnit;
    std::string typed;
    std::string_view verdict;
};

// Most cases expect 2.5. With the switch on position 5 a division is 0.5, so 2 to 3 is close; on
// position 6 it is 0.2, so 2.3 to 2.7. A text without a number counts as 0, which is close only
// where 0 lies within the band: 0.01 less one division of 0.01 reaches it, 0.02 does not. Units
// are compared first, so a right number with another unit still gets the unit verdict.
const WorkedCase kWorkedCases[] = {
    {"15 V task typed with a comma", 2, 5, 5, 5, "В", "В", "2,5", verdict::Right},
    {"one division above", 2, 5, 5, 5, "В", "В", "3", verdict::Close},
    {"one division below", 2, 5, 5, 5, "В", "В", "2", verdict::Close},
    {"rounds onto the upper edge", 2, 5, 5, 5, "В", "В", "3.00004", verdict::Close},
    {"a ten-thousandth past the upper edge", 2, 5, 5, 5, "В", "В", "3.0001", verdict::Wrong},
    {"a ten-thousandth past the lower edge", 2, 5, 5, 5, "В", "В", "1.9999", verdict::Wrong},
    {"negative", 2, 5, 5, 5, "В", "В", "-2.5", verdict::Wrong},
    {"other unit", 2, 5, 5, 5, "В", "мВ", "2.5", verdict::WrongUnit},
    {"no unit chosen yet", 2, 5, 5, 5, "В", "", "2.5", verdict::WrongUnit},
    {"switch turned to 6 V: its division", 2, 5, 5, 6, "В", "В", "2.7", verdict::Close},
    {"switch turned to 6 V: lower edge", 2, 5, 5, 6, "В", "В", "2.3", verdict::Close},
    {"switch turned to 6 V: exact", 2, 5, 5, 6, "В", "В", "2.5", verdict::Right},
    {"switch turned to 6 V: beyond", 2, 5, 5, 6, "В", "В", "3", verdict::Wrong},
    {"switch on off: exact", 2, 5, 5, 0, "В", "В", "2.5", verdict::Right},
    {"switch on off: no band", 2, 5, 5, 0, "В", "В", "2.6", verdict::Wrong},
    {"switch on ohms: no band", 2, 5, 5, 11, "В", "В", "2.4999", verdict::Wrong},
    {"switch on kilo-ohms x10: no band", 2, 5, 5, 13, "В", "В", "3", verdict::Wrong},
    {"1,2,3 reads 1.2", 2, 5, 5, 5, "В", "В", "1,2,3", verdict::Wrong},
    {"0.3 V, one division, empty box", 1, 9, 1, 9, "В", "В", "", verdict::Close},
    {"0.3 V, one division, letters", 1, 9, 1, 9, "В", "В", "abc", verdict::Close},
    {"0.3 V, two divisions, empty box", 1, 9, 2, 9, "В", "В", "", verdict::Wrong},
    {"600 V full scale, one division off", 1, 1, 30, 1, "В", "В", "580", verdict::Close},
    {"600 V full scale, beyond", 1, 1, 30, 1, "В", "В", "579.99", verdict::Wrong},
    {"ohms exact", 3, 11, 13, 11, "Ом", "Ом", "7", verdict::Right},
    {"ohms, no band", 3, 11, 13, 11, "Ом", "Ом", "7.5", verdict::Wrong},
    {"ohms chosen for kilo-ohms", 4, 12, 1, 12, "кОм", "Ом", "0.05", verdict::WrongUnit},
    {"kilo-ohm mark with a comma", 4, 12, 1, 12, "кОм", "кОм", "0,05", verdict::Right},
    {"kilo-ohm mark rounds onto it", 4, 12, 1, 12, "кОм", "кОм", "0.05004", verdict::Right},
    {"kilo-ohm mark rounds off it", 4, 12, 1, 12, "кОм", "кОм", "0.05006", verdict::Wrong},
    {"kilo-ohm next mark", 4, 12, 1, 12, "кОм", "кОм", "0.1", verdict::Wrong},
    {"kilo-ohms x10: ten times the mark", 4, 13, 7, 13, "кОм", "кОм", "3.5", verdict::Right},
    {"kilo-ohms x10: the bare mark", 4, 13, 7, 13, "кОм", "кОм", "0.35", verdict::Wrong},
    {"no task yet: 0", 0, 0, 0, 0, "", "", "0", verdict::Right},
    {"no task yet: empty box", 0, 0, 0, 0, "", "", "", verdict::Right},
    {"no task yet: letters", 0, 0, 0, 0, "", "", "abc", verdict::Right},
    {"no task yet: rounds to 0", 0, 0, 0, 0, "", "", "0.00004", verdict::Right},
    {"no task yet: rounds off 0", 0, 0, 0, 0, "", "", "0.00006", verdict::Wrong},
    {"no task yet: 1", 0, 0, 0, 0, "", "", "1", verdict::Wrong},
    {"no task yet, a unit chosen", 0, 0, 0, 0, "", "В", "0", verdict::WrongUnit},
};

TEST_F(AnswerCheck, WorkedCases) {
    for (const WorkedCase& c : kWorkedCases) {
        // Kind 0 has no reading, and asking the helper for one would fail the test, so the zero
        // value stands in directly.
        const FixedPoint E =
            c.kind == 0 ? FixedPoint() : expected(c.kind, c.taskRange, c.divisions);
        // The chosen unit comes before the expected one here, the reverse of their order in
        // WorkedCase. Swapping them would still compile.
        const AnswerResult result =
            CheckAnswer({c.typed, c.chosenUnit, c.expectedUnit, E, c.switchShows}, RangeFullScale);
        EXPECT_EQ(result.verdictText, c.verdict) << c.name;
    }
}

// Commas become dots throughout the text, but the number ends at the second dot: 1,2,3 is
// rewritten as 1.2.3 and read as 1.2.
TEST_F(AnswerCheck, TheBoxIsRewrittenAlwaysAndTheValueKeptOnlyWhenTheUnitsAgree) {
    const FixedPoint E = FixedPoint::fromCount(25000);
    const AnswerResult agreed = CheckAnswer({"1,2,3", "В", "В", E, 5}, RangeFullScale);
    EXPECT_EQ(agreed.rewrittenText, "1.2.3");
    EXPECT_EQ(agreed.TypedValue, 1.2F);

    const AnswerResult otherUnit = CheckAnswer({"2,5", "мВ", "В", E, 5}, RangeFullScale);
    EXPECT_EQ(otherUnit.rewrittenText, "2.5");
    EXPECT_FALSE(otherUnit.TypedValue.has_value());
    EXPECT_EQ(otherUnit.verdictText, verdict::WrongUnit);

    // A leading blank and trailing letters do not stop the number from being read, and they stay
    // in the rewritten text.
    const AnswerResult noComma = CheckAnswer({" 2.5 В", "В", "В", E, 5}, RangeFullScale);
    EXPECT_EQ(noComma.rewrittenText, " 2.5 В");
    EXPECT_EQ(noComma.TypedValue, 2.5F);
}

// The tolerance of every switch position is one division of its range, both edges
// included, and a ten-thousandth further is wrong.
TEST_F(AnswerCheck, OneDivisionOfThePositionShown) {
    // Indexed by switch position: the full scale divided by 30, in ten-thousandths. The zeros at 0
    // and 11 to 13 mean no band.
    const std::int64_t kDivision[] = {0,   200000, 100000, 50000, 10000, 5000, 2000, 1000,
                                      500, 100,    25000,  0,     0,     0,    2000, 10000,
                                      100, 200,    500,    1000,  2000,  5000};
    // Large enough that the widest division, 20, leaves the lower edge positive. From 280 to 320
    // neighbouring singles lie about 0.00003 apart, so a step of one ten-thousandth survives being
    // held in single precision.
    const FixedPoint E = FixedPoint::fromCount(3000000); // 300
    // Each count goes through text, so the edges are tested along the path of a typed answer. The
    // units match, leaving the verdict to the number alone.
    const auto judge = [&](std::int16_t position, std::int64_t count) {
        const std::string typed = TextOf(FixedPoint::fromCount(count), ".");
        return CheckAnswer({typed, "А", "А", E, position}, RangeFullScale).verdictText;
    };
    for (std::int16_t position = 0; position <= range::Last; ++position) {
        const std::int64_t d = kDivision[position];
        const std::int64_t e = E.count();
        // Without a division both edges coincide with the exact value, so they are right rather
        // than close. On position 5, 299.5 and 300.5 are close while 299.4999 and 300.5001 are
        // wrong.
        const auto edge = d == 0 ? verdict::Right : verdict::Close;
        EXPECT_EQ(judge(position, e), verdict::Right) << position;
        EXPECT_EQ(judge(position, e + d), edge) << position;
        EXPECT_EQ(judge(position, e - d), edge) << position;
        EXPECT_EQ(judge(position, e + d + 1), verdict::Wrong) << position;
        EXPECT_EQ(judge(position, e - d - 1), verdict::Wrong) << position;
    }
    // No position past 21 and none outside the table has a division. The panel never shows
    // one, but the check must not read outside the table if it did.
    for (std::int16_t position : {22, 32, 33, -1, 32767, -32768}) {
        EXPECT_EQ(judge(position, E.count()), verdict::Right) << position;
        EXPECT_EQ(judge(position, E.count() + 1), verdict::Wrong) << position;
    }
}

// Whatever the box holds, the check reaches a verdict without undefined behaviour. A
// number beyond the fixed-point range is judged wrong.
TEST_F(AnswerCheck, HostileTextsGetAVerdict) {
    struct Case {
        const char* name;
        std::string typed;
        std::string_view verdict;
    };
    // The literal with the NUL is split before the 7, since \07 would be read as a single octal
    // escape; the s suffix keeps the characters after the NUL. 1e15 would need a count of 1e19,
    // past the 64-bit limit of about 9.22e18, while 9e14 fits and is merely far from the answer.
    const Case cases[] = {
        {"invalid UTF-8", "\xff\xfe\xfd", verdict::Wrong},
        {"a megabyte of digits", std::string(1'000'000, '9'), verdict::Wrong},
        {"a megabyte of commas", std::string(1'000'000, ','), verdict::Wrong},
        {"a megabyte of blanks", std::string(1'000'000, ' '), verdict::Wrong},
        {"the answer, then a megabyte of garbage", "2,5" + std::string(1'000'000, '\x80'),
         verdict::Right},
        {"the answer, a NUL, more",
         "2.5\0"
         "7"s,
         verdict::Right},
        {"past the double range", "1e999999", verdict::Wrong},
        {"negative past the double range", "-1e400", verdict::Wrong},
        {"past the single range", "3.5e38", verdict::Wrong},
        {"largest single", "3.4e38", verdict::Wrong},
        {"just past the fixed-point range", "1e15", verdict::Wrong},
        {"just inside the fixed-point range", "9e14", verdict::Wrong},
        {"nan", "nan", verdict::Wrong},
        {"inf", "inf", verdict::Wrong},
        {"tiny", "1e-999999", verdict::Wrong},
    };
    // The band is 2 to 3, so a text that reads as 0 is wrong and cannot pass by accident.
    const FixedPoint E = FixedPoint::fromCount(25000);
    for (const Case& c : cases) {
        EXPECT_EQ(CheckAnswer({c.typed, "В", "В", E, 5}, RangeFullScale).verdictText, c.verdict)
            << c.name;
    }
}

TEST_F(AnswerCheck, ExtremeExpectedValuesStillGetAVerdict) {
    // Sums with the tolerance leave the 64-bit range here; the band is compared exactly.
    const FixedPoint top = FixedPoint::fromCount(std::numeric_limits<std::int64_t>::max());
    const FixedPoint bottom = FixedPoint::fromCount(std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(CheckAnswer({"0", "В", "В", top, 1}, RangeFullScale).verdictText, verdict::Wrong);
    EXPECT_EQ(CheckAnswer({"0", "В", "В", bottom, 1}, RangeFullScale).verdictText, verdict::Wrong);
    // This number fits, as count 9.2e18, but falls short of the expected one by about 2.3e16,
    // against a division of 200000.
    EXPECT_EQ(CheckAnswer({"9.2e14", "В", "В", top, 1}, RangeFullScale).verdictText,
              verdict::Wrong);
}

} // namespace
} // namespace trainer
