// Valuing a task and judging the student's answer.
#pragma once

#include "fixed_point.h"
#include "instrument.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace trainer {

namespace verdict {
inline constexpr std::string_view WrongUnit = "НЕВЕРНАЯ ЕДИНИЦА ИЗМЕРЕНИЯ";
inline constexpr std::string_view Close = "НЕ ТОЧНО, возможно определяете не по той шкале";
inline constexpr std::string_view Right = "ВЕРНО";
inline constexpr std::string_view Wrong = "НЕ ВЕРНО";
} // namespace verdict

// The reading the needle shows for a task on the given positions (as the task presentation
// has just set them). No value where none of the mode's rules writes one: positions or
// divisions outside the tables, a mode outside 1..4, the kilo-ohm mode on a position other
// than 12 or 13; the caller then keeps the ExpectedValue it had.
std::optional<FixedPoint> ComputeExpectedReading(std::int16_t ModePos, std::int16_t RangePos,
                                                 std::int16_t TaskDivisions,
                                                 const RangeTable& RangeFullScale,
                                                 const ScaleTables& scales);

struct AnswerInput {
    std::string_view typedText;    // the answer box as the student left it
    std::string_view ChosenUnit;   // empty until a unit is chosen
    std::string_view ExpectedUnit; // empty before the first task
    FixedPoint ExpectedValue;
    std::int16_t RangePos = 0; // the position the range switch shows now
};

struct AnswerResult {
    std::string rewrittenText;       // the typed text with every "," made "."
    std::optional<float> TypedValue; // set only when the units agree
    std::string_view verdictText;    // one of the four verdicts
};

// The check of the answer button. Total: any text, however long or malformed, gets a verdict.
// A typed number too large for fixed point is neither the expected value nor within one
// division of it, so it is judged wrong.
AnswerResult CheckAnswer(const AnswerInput& input, const RangeTable& RangeFullScale);

} // namespace trainer
