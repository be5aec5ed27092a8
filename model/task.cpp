// Drawing a random exercise: kind, range position, unit and divisions.
#include "task.h"

#include "instrument.h"
#include "numeric.h"

#include <array>
#include <string_view>

namespace trainer {

namespace {

// One band of a draw table: the draws first..last give `value`.
struct Band {
    int first;
    int last;
    std::int16_t value;

    constexpr bool holds(int draw) const { return draw >= first && draw <= last; }
};

// Kinds 2 and 3 get 39 and 11 of the hundred draws, not 40 and 10.
constexpr std::array<Band, 4> kKindBands = {{
    {1, 40, mode::Alternating},
    {41, 79, mode::Direct},
    {80, 90, mode::Ohms},
    {91, 100, mode::KiloOhms},
}};

// Ten draws per position. Alternating tasks never use the 75 mV position, which measures
// direct current only, so their table is one band shorter.
constexpr std::array<Band, 17> kAlternatingRangeBands = {{
    {1, 10, 1},
    {11, 20, 2},
    {21, 30, 3},
    {31, 40, 4},
    {41, 50, 5},
    {51, 60, 6},
    {61, 70, 7},
    {71, 80, 8},
    {81, 90, 9},
    {91, 100, 14},
    {101, 110, 15},
    {111, 120, 16},
    {121, 130, 17},
    {131, 140, 18},
    {141, 150, 19},
    {151, 160, 20},
    {161, 170, 21},
}};

constexpr std::array<Band, 18> kDirectRangeBands = {{
    {1, 10, 1},
    {11, 20, 2},
    {21, 30, 3},
    {31, 40, 4},
    {41, 50, 5},
    {51, 60, 6},
    {61, 70, 7},
    {71, 80, 8},
    {81, 90, 9},
    {91, 100, 10},
    {101, 110, 14},
    {111, 120, 15},
    {121, 130, 16},
    {131, 140, 17},
    {141, 150, 18},
    {151, 160, 19},
    {161, 170, 20},
    {171, 180, 21},
}};

constexpr std::array<Band, 2> kKiloOhmRangeBands = {{
    {1, 10, range::KiloOhmsX1},
    {11, 20, range::KiloOhmsX10},
}};

// The unit of a task on a linear range follows from the position alone.
struct UnitBand {
    std::int16_t firstPosition;
    std::int16_t lastPosition;
    std::string_view unit;
};

constexpr std::array<UnitBand, 4> kLinearUnits = {{
    {1, 9, unit::Volt},
    {10, 10, unit::Millivolt},
    {14, 15, unit::Milliampere},
    {16, 21, unit::Ampere},
}};

// Every band is a test of its own, as in the tables: the bands of a table are disjoint and
// cover the whole draw, so exactly one of them writes.
template <std::size_t N>
void applyBands(const std::array<Band, N>& bands, int draw, std::int16_t& field) {
    for (const Band& band : bands) {
        if (band.holds(draw)) {
            field = band.value;
        }
    }
}

void applyLinearUnit(MeasurementTask& task) {
    for (const UnitBand& band : kLinearUnits) {
        if (task.TaskRange >= band.firstPosition && task.TaskRange <= band.lastPosition) {
            task.ExpectedUnit = band.unit;
        }
    }
}

void reseedFromClock(RandomSource& random, Clock& clock) {
    random.reseed(clock.secondsSinceMidnight());
}

bool divisionsOffScale(const MeasurementTask& task) {
    return (task.TaskKind == mode::Ohms && task.TaskDivisions > kLastOhmPoint) ||
           (task.TaskKind == mode::KiloOhms && task.TaskDivisions > kLastKiloOhmPoint);
}

} // namespace

int DrawOver(RandomSource& random, int n) {
    // In double the product of a single and a small integer is exact, so the draw is the
    // true integer part and r < 1 can never give n + 1.
    const double draw = integerPart(static_cast<double>(random.next()) * n + 1);
    // A source that broke its contract (r outside [0, 1), NaN) must still not produce a
    // draw that no band covers and that would index past a table.
    if (!(draw >= 1)) {
        return 1;
    }
    if (draw > n) {
        return n;
    }
    return static_cast<int>(draw);
}

void GenerateTask(MeasurementTask& task, RandomSource& random, Clock& clock) {
    reseedFromClock(random, clock);
    applyBands(kKindBands, DrawOver(random, 100), task.TaskKind);

    // Also for kind 3, which draws no range.
    reseedFromClock(random, clock);

    if (task.TaskKind == mode::Alternating) {
        applyBands(kAlternatingRangeBands, DrawOver(random, 170), task.TaskRange);
        applyLinearUnit(task);
    }
    if (task.TaskKind == mode::Direct) {
        applyBands(kDirectRangeBands, DrawOver(random, 180), task.TaskRange);
        applyLinearUnit(task);
    }
    if (task.TaskKind == mode::Ohms) {
        task.TaskRange = range::Ohms;
        task.ExpectedUnit = unit::Ohm;
    }
    if (task.TaskKind == mode::KiloOhms) {
        applyBands(kKiloOhmRangeBands, DrawOver(random, 20), task.TaskRange);
        task.ExpectedUnit = unit::KiloOhm;
    }

    // The resistance scales end before 30 divisions; a draw past their last mark is drawn
    // again. Each pass reseeds, usually within one tick of the clock, which is why a reseed
    // must never restart the sequence.
    do {
        reseedFromClock(random, clock);
        task.TaskDivisions = toInt16Saturated(DrawOver(random, kLinearDivisions));
    } while (divisionsOffScale(task));
}

} // namespace trainer
