// The range table and the calibration of the four scales, checked against the calibration
// sheet row by row and through the relations between the columns.
#include "instrument.h"

#include <gtest/gtest.h>
#include <numeric>
#include <stdexcept>
#include <utility>

namespace trainer {
namespace {

// Compares the filled tables with literal copies of the calibration values, in passes that
// complement each other: sampled rows in full, sums over whole columns for the rows between, and
// relations such as shared tips and rising marks. Every test builds its own tables, so their order
// does not matter. Switch positions and scale points both run from 0 to 32; columns count from 1
// in x() and y() but from 0 in ScaleX and ScaleY.
TEST(RangeFullScale, HoldsEveryPositionAndZeroElsewhere) {
    const RangeTable table = FilledRangeTable();
    const RangeTable expected = {0, 600, 300, 150, 30, 15,   6,    3,    1.5F, 0.3F, 75,
                                 0, 0,   0,   6,   30, 0.3F, 0.6F, 1.5F, 3,    6,    15,
                                 0, 0,   0,   0,   0,  0,    0,    0,    0,    0,    0};
    for (int position = 0; position < kTableSize; ++position) {
        EXPECT_EQ(table[position], expected[position]) << "position " << position;
    }
}

TEST(RangeFullScale, FillerWritesOnlyTheRangePositions) {
    RangeTable table;
    // Starting from -1 rather than 0 makes a zero written by the filler visible. Positions 0, 11
    // to 13 and 22 onwards keep whatever the caller put there; position 10 below proves that the
    // filler ran.
    table.fill(-1);
    FillRangeFullScale(table);
    for (int position : {0, 11, 12, 13, 22, 27, 32}) {
        EXPECT_EQ(table[position], -1) << "position " << position;
    }
    EXPECT_EQ(table[10], 75);
}

// A full scale does not identify a position: 6 stands at 6, 14 and 20, so code that needs the unit
// has to go by the position.
TEST(RangeFullScale, EqualFullScalesOnDifferentUnits) {
    const RangeTable table = FilledRangeTable();
    const std::array<std::pair<int, int>, 7> pairs = {
        {{6, 14}, {6, 20}, {4, 15}, {5, 21}, {7, 19}, {8, 18}, {9, 16}}};
    for (const auto& [first, second] : pairs) {
        EXPECT_EQ(table[first], table[second]) << first << " and " << second;
    }
}

// For resistance the column cannot be taken from the order of the modes: ohms use column 4 and
// kilo-ohms 3. A result of 0 means no column, and x() and y() throw on it.
TEST(ScaleColumn, ModesTakeTheResistanceColumnsCrosswise) {
    EXPECT_EQ(ScaleColumn(mode::Alternating), 1);
    EXPECT_EQ(ScaleColumn(mode::Direct), 2);
    EXPECT_EQ(ScaleColumn(mode::Ohms), 4);
    EXPECT_EQ(ScaleColumn(mode::KiloOhms), 3);
    EXPECT_EQ(ScaleColumn(0), 0);
    EXPECT_EQ(ScaleColumn(5), 0);
}

// The needle tips of one point in the four columns, then its two resistance marks. A zero mark
// after point 0 means that scale has no mark there.
struct SheetRow {
    int point;
    std::array<std::int16_t, 8> tips; // x, y of columns 1 to 4
    float kiloOhm;
    float ohm;
};

// Rows copied from the calibration sheet: the ends, the named marks and a spread between.
constexpr SheetRow kSheetRows[] = {
    {0, {1270, 4020, 1270, 4020, 6025, 3952, 1285, 3990}, 0, 0},
    {1, {1375, 3925, 1410, 4000, 5775, 3724, 1530, 3806}, 0.05F, 0.5F},
    {2, {1445, 3877, 1540, 3803, 5445, 3594, 1740, 3686}, 0.1F, 1},
    {7, {2135, 3475, 2315, 3406, 4510, 3259, 2575, 3333}, 0.35F, 3.5F},
    {11, {2820, 3266, 2995, 3218, 3890, 3146, 3060, 3208}, 0.6F, 5.5F},
    {13, {3175, 3194, 3350, 3165, 3470, 3168, 3380, 3171}, 0.8F, 7},
    {15, {3555, 3172, 3720, 3159, 3200, 3190, 3665, 3149}, 1, 9},
    {19, {4295, 3231, 4385, 3222, 2525, 3336, 4250, 3211}, 1.8F, 14},
    {22, {4830, 3315, 4880, 3323, 2055, 3484, 4650, 3251}, 3, 20},
    {25, {5300, 3523, 5330, 3541, 1685, 3697, 5185, 3480}, 7.5F, 40},
    {26, {5460, 3607, 5490, 3599, 1565, 3768, 5335, 3557}, 10, 50},
    {27, {5630, 3677, 5620, 3690, 5620, 3690, 5495, 3612}, 0, 75},
    {28, {5770, 3782, 5805, 3752, 5805, 3752, 5665, 3684}, 0, 100},
    {29, {5905, 3892, 5915, 3871, 5915, 3871, 5915, 3871}, 0, 0},
    {30, {6040, 4004, 6020, 3990, 6020, 3990, 6020, 3990}, 0, 0},
    {31, {6160, 4049, 6150, 4059, 6105, 4056, 6090, 4055}, 0, 0},
    {32, {1130, 4120, 1065, 4110, 1110, 4100, 1110, 4100}, 0, 0},
};

TEST(ScaleTables, MatchTheCalibrationSheet) {
    const ScaleTables tables = FilledScaleTables();
    for (const SheetRow& row : kSheetRows) {
        for (int column = 1; column <= 4; ++column) {
            // Column c keeps x at 2 * (c - 1) and y one further: for column 3 that is 4 and 5, so
            // point 15 gives 3200 and 3190.
            EXPECT_EQ(tables.x(column, row.point), row.tips[2 * (column - 1)])
                << "column " << column << " point " << row.point;
            EXPECT_EQ(tables.y(column, row.point), row.tips[2 * (column - 1) + 1])
                << "column " << column << " point " << row.point;
        }
        EXPECT_EQ(tables.KiloOhmMarks[row.point], row.kiloOhm) << "point " << row.point;
        EXPECT_EQ(tables.OhmMarks[row.point], row.ohm) << "point " << row.point;
    }
}

// The rows the sample leaves out: a mistyped digit anywhere changes its column's sum.
TEST(ScaleTables, ColumnSumsMatchTheCalibrationSheet) {
    const ScaleTables tables = FilledScaleTables();
    const std::array<int, 4> sumX = {118190, 121235, 127015, 121325};
    const std::array<int, 4> sumY = {116252, 115561, 114978, 113874};
    for (int column = 1; column <= 4; ++column) {
        const auto& xs = tables.ScaleX[column - 1];
        const auto& ys = tables.ScaleY[column - 1];
        // The starting value 0 makes the sum an int; a total such as 118190 would not fit in 16
        // bits.
        EXPECT_EQ(std::accumulate(xs.begin(), xs.end(), 0), sumX[column - 1]) << column;
        EXPECT_EQ(std::accumulate(ys.begin(), ys.end(), 0), sumY[column - 1]) << column;
    }
}

TEST(ScaleTables, ResistanceMarksInFull) {
    const ScaleTables tables = FilledScaleTables();
    const std::array<float, kTableSize> kiloOhms = {
        0,    0.05F, 0.1F, 0.15F, 0.2F, 0.25F, 0.3F, 0.35F, 0.4F, 0.45F, 0.5F,
        0.6F, 0.7F,  0.8F, 0.9F,  1,    1.2F,  1.4F, 1.6F,  1.8F, 2,     2.5F,
        3,    4,     5,    7.5F,  10,   0,     0,    0,     0,    0,     0};
    const std::array<float, kTableSize> ohms = {
        0,  0.5F, 1,  1.5F, 2,  2.5F, 3,  3.5F, 4,  4.5F, 5,  5.5F, 6, 7, 8, 9, 10,
        11, 12,   14, 16,   18, 20,   25, 30,   40, 50,   75, 100,  0, 0, 0, 0};
    EXPECT_EQ(tables.KiloOhmMarks, kiloOhms);
    EXPECT_EQ(tables.OhmMarks, ohms);
}

// Strictly rising marks give each task point a reading of its own. The loops stop at points 28 and
// 26 because the marks fall back to 0 after them.
TEST(ScaleTables, ResistanceMarksRiseUpToTheLastTaskPoint) {
    const ScaleTables tables = FilledScaleTables();
    for (int point = 1; point <= kLastOhmPoint; ++point) {
        EXPECT_LT(tables.OhmMarks[point - 1], tables.OhmMarks[point]) << point;
    }
    for (int point = 1; point <= kLastKiloOhmPoint; ++point) {
        EXPECT_LT(tables.KiloOhmMarks[point - 1], tables.KiloOhmMarks[point]) << point;
    }
}

TEST(ScaleTables, SharedTipsBetweenColumns) {
    const ScaleTables tables = FilledScaleTables();
    // Column 3 runs right to left and its marks end at point 26, where x is 1565; from 27 to 30 it
    // repeats column 2, so the tip jumps to 5620.
    for (int point = 27; point <= 30; ++point) {
        EXPECT_EQ(tables.x(3, point), tables.x(2, point)) << point;
        EXPECT_EQ(tables.y(3, point), tables.y(2, point)) << point;
    }
    // The ohm marks of column 4 last until point 28, so its repeats start two points later.
    for (int point = 29; point <= 30; ++point) {
        EXPECT_EQ(tables.x(4, point), tables.x(2, point)) << point;
        EXPECT_EQ(tables.y(4, point), tables.y(2, point)) << point;
    }
    EXPECT_EQ(tables.x(3, 32), tables.x(4, 32));
    EXPECT_EQ(tables.y(3, 32), tables.y(4, 32));
    // ...but not point 31, and not point 26 either.
    EXPECT_NE(tables.x(3, 31), tables.x(2, 31));
    EXPECT_NE(tables.x(3, 26), tables.x(2, 26));
}

TEST(ScaleTables, RestTipsAndTheUprightNeedle) {
    const ScaleTables tables = FilledScaleTables();
    // These columns rest at the left, at (1270, 4020); column 3 rests at the right, where its
    // scale begins. The casts are needed because braces refuse to narrow an integer to float, and
    // the outer parentheses keep the commas from splitting the macro's arguments.
    for (int column : {1, 2}) {
        EXPECT_EQ((TwipPoint{static_cast<float>(tables.x(column, 0)),
                             static_cast<float>(tables.y(column, 0))}),
                  LeftRestTip)
            << column;
    }
    EXPECT_EQ((TwipPoint{static_cast<float>(tables.x(3, 0)), static_cast<float>(tables.y(3, 0))}),
              RightRestTip);
    // Point 15 of column 2 stands straight above the pivot, at x = 3720. y grows downwards, so
    // smaller is higher.
    EXPECT_EQ(tables.x(2, 15), NeedlePivot.x);
    EXPECT_LT(tables.y(2, 15), NeedlePivot.y);
}

TEST(ScaleTables, EveryTipLiesInsideThePictureAboveThePivot) {
    const ScaleTables tables = FilledScaleTables();
    for (int column = 1; column <= 4; ++column) {
        for (int point = 0; point < kTableSize; ++point) {
            EXPECT_GT(tables.x(column, point), 0) << column << "/" << point;
            EXPECT_LT(tables.x(column, point), 1024 * kTwipsPerPixel) << column << "/" << point;
            EXPECT_LT(tables.y(column, point), NeedlePivot.y) << column << "/" << point;
        }
    }
}

TEST(ScaleTables, EachFillerWritesOnlyItsOwnColumn) {
    ScaleTables tables;
    FillDcScalePoints(tables);
    EXPECT_EQ(tables.x(2, 15), 3720);
    // Fresh tables are zero, so any other value here was written by the wrong filler. ASSERT stops
    // at the first one instead of reporting up to 99.
    for (int column : {1, 3, 4}) {
        for (int point = 0; point < kTableSize; ++point) {
            ASSERT_EQ(tables.x(column, point), 0) << column << "/" << point;
        }
    }
    EXPECT_EQ(tables.OhmMarks[28], 0);
    FillOhmScale(tables);
    EXPECT_EQ(tables.OhmMarks[28], 100);
    EXPECT_EQ(tables.KiloOhmMarks[26], 0);
}

TEST(ScaleTables, AccessorsRejectIndexesOutsideTheTables) {
    const ScaleTables tables = FilledScaleTables();
    // Columns run from 1 to 4 and points from 0 to 32; each call misses its range by one.
    EXPECT_THROW((void)tables.x(0, 1), std::out_of_range);
    EXPECT_THROW((void)tables.x(5, 1), std::out_of_range);
    EXPECT_THROW((void)tables.y(1, kTableSize), std::out_of_range);
    EXPECT_THROW((void)tables.y(1, -1), std::out_of_range);
}

} // namespace
} // namespace trainer
