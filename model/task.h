// Drawing a random exercise: the kind of measurement, the range position, the unit the
// answer must carry and the number of divisions at which the needle will stand.
#pragma once

#include "fixed_point.h"
#include "random_source.h"

#include <cstdint>
#include <string>

namespace trainer {

struct MeasurementTask {
    std::int16_t TaskRange = 0;     // 1..21
    std::int16_t TaskKind = 0;      // 1..4, numbered as the mode positions
    std::int16_t TaskDivisions = 0; // 1..30; at most 28 for kind 3, 26 for kind 4
    FixedPoint ExpectedValue;       // set by ComputeExpectedReading, not by GenerateTask
    std::string ExpectedUnit;       // one UnitLabel
};

// A draw over 1..n: the integer part of r * n + 1 for the source's next r.
int DrawOver(RandomSource& random, int n);

// Overwrites TaskKind, TaskRange, ExpectedUnit and TaskDivisions with a fresh draw, reseeding
// from the clock before the kind draw, before the range draw and before every pass of the
// divisions loop. ExpectedValue is left as it was.
void GenerateTask(MeasurementTask& task, RandomSource& random, Clock& clock);

} // namespace trainer
