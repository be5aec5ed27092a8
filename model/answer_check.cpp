// The value of a task and the judging of a typed reading against it.
#include "answer_check.h"

#include "number_text.h"
#include "numeric.h"

#include <cstddef>

namespace trainer {

namespace {

bool isTableIndex(int index) {
    return index >= 0 && index < kTableSize;
}

std::size_t at(int index) {
    return static_cast<std::size_t>(index);
}

// T <= E + D, exact even where E + D leaves the 64-bit range: a sum past the top is above
// every T, one past the bottom below every T.
bool atMostSum(FixedPoint t, FixedPoint e, FixedPoint d) {
    if (const auto sum = e.plus(d)) {
        return t <= *sum;
    }
    return d.count() > 0;
}

// T >= E - D, exact in the same way.
bool atLeastDifference(FixedPoint t, FixedPoint e, FixedPoint d) {
    if (const auto difference = e.minus(d)) {
        return t >= *difference;
    }
    return d.count() > 0;
}

// One division of the range the switch shows now. The panel keeps the switch on 0..21; a
// position outside the table has no scale and so no tolerance.
float divisionTolerance(std::int16_t RangePos, const RangeTable& RangeFullScale) {
    if (!isTableIndex(RangePos)) {
        return 0.0F;
    }
    return toSingle(static_cast<double>(RangeFullScale[at(RangePos)]) / kLinearDivisions);
}

} // namespace

std::optional<FixedPoint> ComputeExpectedReading(std::int16_t ModePos, std::int16_t RangePos,
                                                 std::int16_t TaskDivisions,
                                                 const RangeTable& RangeFullScale,
                                                 const ScaleTables& scales) {
    // Three independent tests on the mode; no two can hold at once.
    std::optional<FixedPoint> ExpectedValue;
    if (ModePos == mode::Alternating || ModePos == mode::Direct) {
        if (!isTableIndex(RangePos)) {
            return std::nullopt;
        }
        // Quotient and product stay in double, so that the one rounding to four decimals
        // at the end is the only one the value goes through.
        const double perDivision =
            static_cast<double>(RangeFullScale[at(RangePos)]) / kLinearDivisions;
        ExpectedValue = FixedPoint::fromDouble(perDivision * TaskDivisions);
    }
    if (ModePos == mode::Ohms) {
        if (!isTableIndex(TaskDivisions)) {
            return std::nullopt;
        }
        ExpectedValue = FixedPoint::fromDouble(scales.OhmMarks[at(TaskDivisions)]);
    }
    if (ModePos == mode::KiloOhms) {
        if (!isTableIndex(TaskDivisions)) {
            return std::nullopt;
        }
        const double mark = scales.KiloOhmMarks[at(TaskDivisions)];
        if (RangePos == range::KiloOhmsX1) {
            ExpectedValue = FixedPoint::fromDouble(mark);
        }
        if (RangePos == range::KiloOhmsX10) {
            ExpectedValue = FixedPoint::fromDouble(mark * 10);
        }
    }
    return ExpectedValue;
}

AnswerResult CheckAnswer(const AnswerInput& input, const RangeTable& RangeFullScale) {
    AnswerResult result;
    // The box is rewritten whatever follows, also when the unit proves wrong.
    result.rewrittenText = ReplaceAll(input.typedText, ",", ".");

    if (input.ChosenUnit != input.ExpectedUnit) {
        result.verdictText = verdict::WrongUnit;
        return result;
    }

    const float TypedValue = toSingle(ReadNumber(result.rewrittenText));
    result.TypedValue = TypedValue;
    const float DivisionTolerance = divisionTolerance(input.RangePos, RangeFullScale);

    const std::optional<FixedPoint> typed = FixedPoint::fromDouble(TypedValue);
    if (!typed) {
        // Our choice for a number beyond the fixed-point range (about 9.2e14, infinities
        // included): it is neither the expected value nor within a division of it.
        result.verdictText = verdict::Wrong;
        return result;
    }
    // Our tables give no division above 20; one too large for fixed point would come only
    // from a broken table, which then has no tolerance to give.
    const FixedPoint T = *typed;
    const FixedPoint E = input.ExpectedValue;
    const FixedPoint D = FixedPoint::fromDouble(DivisionTolerance).value_or(FixedPoint());

    // Three separate tests, the later write replacing the earlier: the close band holds
    // the expected value itself, which then reads as right.
    result.verdictText = verdict::Wrong;
    if (atMostSum(T, E, D) && atLeastDifference(T, E, D)) {
        result.verdictText = verdict::Close;
    }
    if (T == E) {
        result.verdictText = verdict::Right;
    }
    if (!atLeastDifference(T, E, D) || !atMostSum(T, E, D)) {
        result.verdictText = verdict::Wrong;
    }
    return result;
}

} // namespace trainer
