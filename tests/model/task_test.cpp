// Task drawing: every band edge of the draw tables through a scripted source, the reseeds
// around each draw, the pairings of position, kind and unit, and the shares the real
// source gives over many tasks.
#include "instrument.h"
#include "scripted_random.h"
#include "task.h"

#include <cmath>
#include <deque>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace trainer {
namespace {

using testing::drawValue;
using testing::ScriptedRandom;

// Ticks one second on every reading, so each reseed can be told apart.
class CountingClock final : public Clock {
public:
    // The count is raised after use, so the readings are 36000, 36001, 36002 and so on, whole
    // numbers that a float holds exactly.
    float secondsSinceMidnight() override { return 36000.0F + static_cast<float>(calls++); }
    // Also the number of readings so far, which the tests compare with the reseeds in the log.
    int calls = 0;
};

// A clock that never ticks: every reseed of a run gets the same number.
class StoppedClock final : public Clock {
public:
    float secondsSinceMidnight() override { return 43200.0F; }
};

// The n of each DrawOver call. A scripted value must be built with the n of the draw it feeds, or
// it lands in another band. Range draws give ten to a position: 17 positions make 170, 18 make 180
// and 2 make 20.
constexpr int kKindDraws = 100;
constexpr int kAlternatingDraws = 170;
constexpr int kDirectDraws = 180;
constexpr int kKiloOhmDraws = 20;
constexpr int kDivisionDraws = 30;

// The r of a kind draw that gives the kind, and of a divisions draw.
float kind(int k) {
    // Indexed by kind from 1 to 4, with entry 0 as a filler. Each entry is the first draw of its
    // kind's band: 1, 41, 80 and 91.
    return drawValue(std::array<int, 5>{0, 1, 41, 80, 91}[k], kKindDraws);
}
float divisions(int d) {
    return drawValue(d, kDivisionDraws);
}

// What one GenerateTask run leaves behind: the task, the order of its calls on the source ("R" for
// a reseed, "N" for a draw), the seeds in order and the number of clock readings.
struct Generated {
    MeasurementTask task;
    std::string log;
    std::vector<float> seeds;
    int clockCalls = 0;
};

// The script lists the draws in the order they are taken: kind, range unless the kind is ohms,
// then divisions until one is accepted. The task is taken by value, so the caller's copy stays as
// it was and can be compared afterwards.
Generated generate(std::vector<float> script, MeasurementTask task = {}) {
    ScriptedRandom random(std::move(script));
    CountingClock clock;
    GenerateTask(task, random, clock);
    // A run that stops early could still give the right task by chance; leftover draws show that
    // it skipped a step.
    EXPECT_TRUE(random.exhausted()) << "fewer draws than scripted: " << random.log();
    return {task, random.log(), random.seeds(), clock.calls};
}

TEST(DrawOver, EveryValueFromItsBandAndNothingOutside) {
    for (int n : {kKindDraws, kAlternatingDraws, kDirectDraws, kKiloOhmDraws, kDivisionDraws}) {
        for (int d = 1; d <= n; ++d) {
            ScriptedRandom random({drawValue(d, n)});
            ASSERT_EQ(DrawOver(random, n), d) << d << " over " << n;
        }
        // The two ends of what a source may return: 0 must give 1, and the largest single below 1
        // must give n rather than n + 1.
        ScriptedRandom ends({0.0F, std::nextafter(1.0F, 0.0F)});
        EXPECT_EQ(DrawOver(ends, n), 1) << n;
        EXPECT_EQ(DrawOver(ends, n), n) << n;
    }
}

TEST(DrawOver, TheIntegerPartOfRTimesNPlusOne) {
    ScriptedRandom random({0.5F, 0.25F, 0.75F});
    // 0.5 * 20 + 1 is 11; the next two are 0.25 * 100 + 1 = 26 and 0.75 * 100 + 1 = 76.
    EXPECT_EQ(DrawOver(random, 20), 11);
    EXPECT_EQ(DrawOver(random, 100), 26);
    EXPECT_EQ(DrawOver(random, 100), 76);
}

TEST(DrawOver, ASourceOutsideItsContractStillDrawsInRange) {
    // Unclamped, 1.0 over 30 would give 31. Values from 1 up are held at n, while negative values,
    // NaN and minus infinity come out as 1.
    ScriptedRandom random({1.0F, 2.5F, -0.5F, std::nanf(""), -INFINITY});
    EXPECT_EQ(DrawOver(random, 30), 30);
    EXPECT_EQ(DrawOver(random, 30), 30);
    EXPECT_EQ(DrawOver(random, 30), 1);
    EXPECT_EQ(DrawOver(random, 30), 1);
    EXPECT_EQ(DrawOver(random, 30), 1);
}

struct KindCase {
    int draw;
    std::int16_t kind;
};

TEST(GenerateTask, KindBandEdges) {
    const KindCase cases[] = {{1, 1},  {40, 1}, {41, 2}, {79, 2},
                              {80, 3}, {90, 3}, {91, 4}, {100, 4}};
    for (const KindCase& c : cases) {
        std::vector<float> script = {drawValue(c.draw, kKindDraws)};
        // An ohms task takes no range draw, so a scripted one would be used up as its divisions.
        if (c.kind != mode::Ohms) {
            script.push_back(0.0F); // range draw
        }
        // 7 lies on the scale of every kind, so it is accepted at once and no redraw asks for more
        // script.
        script.push_back(divisions(7));
        const Generated g = generate(script);
        EXPECT_EQ(g.task.TaskKind, c.kind) << "kind draw " << c.draw;
    }
}

TEST(GenerateTask, KindBandsShareTheHundredDraws) {
    std::map<int, int> perKind;
    for (int draw = 1; draw <= kKindDraws; ++draw) {
        std::vector<float> script = {drawValue(draw, kKindDraws), 0.0F, divisions(1)};
        // These draws give ohms, which has no range draw, so the middle entry is taken out of the
        // script.
        if (draw >= 80 && draw <= 90) {
            script.erase(script.begin() + 1);
        }
        ++perKind[generate(script).task.TaskKind];
    }
    // The shares add up to the hundred draws, 40 + 39 + 11 + 10, so the bands leave no gap and do
    // not overlap.
    EXPECT_EQ(perKind, (std::map<int, int>{{1, 40}, {2, 39}, {3, 11}, {4, 10}}));
}

struct RangeCase {
    int kindNumber;
    int draw;
    std::int16_t position;
    std::string_view unit;
};

TEST(GenerateTask, RangeBandEdges) {
    // Ten draws lead to each position, in rising order over those the kind allows. For kind 1,
    // draw 91 opens the tenth band, which is position 14 because 10 to 13 are left out; for kind 2
    // the same draw gives position 10, and 14 starts at draw 101.
    const RangeCase cases[] = {
        {1, 1, 1, unit::Volt},           {1, 90, 9, unit::Volt},
        {1, 91, 14, unit::Milliampere},  {1, 110, 15, unit::Milliampere},
        {1, 111, 16, unit::Ampere},      {1, 160, 20, unit::Ampere},
        {1, 161, 21, unit::Ampere},      {1, 170, 21, unit::Ampere},
        {2, 1, 1, unit::Volt},           {2, 90, 9, unit::Volt},
        {2, 91, 10, unit::Millivolt},    {2, 100, 10, unit::Millivolt},
        {2, 101, 14, unit::Milliampere}, {2, 120, 15, unit::Milliampere},
        {2, 121, 16, unit::Ampere},      {2, 170, 20, unit::Ampere},
        {2, 171, 21, unit::Ampere},      {2, 180, 21, unit::Ampere},
        {4, 1, 12, unit::KiloOhm},       {4, 10, 12, unit::KiloOhm},
        {4, 11, 13, unit::KiloOhm},      {4, 20, 13, unit::KiloOhm},
    };
    for (const RangeCase& c : cases) {
        // The n of the kind's range draw. Entries 0 and 3 are fillers, as no row uses them.
        const int n =
            std::array<int, 5>{0, kAlternatingDraws, kDirectDraws, 0, kKiloOhmDraws}[c.kindNumber];
        const Generated g = generate({kind(c.kindNumber), drawValue(c.draw, n), divisions(7)});
        EXPECT_EQ(g.task.TaskKind, c.kindNumber) << "kind " << c.kindNumber << " draw " << c.draw;
        EXPECT_EQ(g.task.TaskRange, c.position) << "kind " << c.kindNumber << " draw " << c.draw;
        EXPECT_EQ(g.task.ExpectedUnit, c.unit) << "kind " << c.kindNumber << " draw " << c.draw;
    }
}

// States the unit of each position a second time, apart from the code under test, so that a wrong
// pairing there cannot confirm itself. Positions outside 1 to 21 give an empty view.
std::string_view unitOfPosition(int position) {
    if (position >= 1 && position <= 9) {
        return unit::Volt;
    }
    if (position == 10) {
        return unit::Millivolt;
    }
    if (position == 11) {
        return unit::Ohm;
    }
    if (position == 12 || position == 13) {
        return unit::KiloOhm;
    }
    if (position == 14 || position == 15) {
        return unit::Milliampere;
    }
    if (position >= 16 && position <= 21) {
        return unit::Ampere;
    }
    return {};
}

// Every range draw of every kind: the pairing of position, kind and unit, and ten draws for
// each position the kind can take.
TEST(GenerateTask, EveryRangeDrawPairsPositionKindAndUnit) {
    struct KindDraws {
        int kindNumber;
        int n;
        std::map<int, int> expected;
    };
    std::map<int, int> alternating;
    std::map<int, int> direct;
    // The positions that both measuring kinds share. 10 is added for the direct kind alone, and 11
    // to 13 belong to the resistance kinds.
    for (int position : {1, 2, 3, 4, 5, 6, 7, 8, 9, 14, 15, 16, 17, 18, 19, 20, 21}) {
        alternating[position] = 10;
        direct[position] = 10;
    }
    direct[10] = 10;
    // Kind 3 is absent because it makes no range draw.
    const KindDraws kinds[] = {{1, kAlternatingDraws, alternating},
                               {2, kDirectDraws, direct},
                               {4, kKiloOhmDraws, {{12, 10}, {13, 10}}}};
    for (const KindDraws& k : kinds) {
        std::map<int, int> perPosition;
        for (int draw = 1; draw <= k.n; ++draw) {
            const Generated g = generate({kind(k.kindNumber), drawValue(draw, k.n), divisions(3)});
            ++perPosition[g.task.TaskRange];
            EXPECT_EQ(g.task.ExpectedUnit, unitOfPosition(g.task.TaskRange))
                << "kind " << k.kindNumber << " draw " << draw;
        }
        // Comparing whole maps also catches a position the kind should never take, not just a
        // wrong count.
        EXPECT_EQ(perPosition, k.expected) << "kind " << k.kindNumber;
    }
}

TEST(GenerateTask, OhmTaskDrawsNoRangeButStillReseeds) {
    const Generated g = generate({kind(3), divisions(13)});
    EXPECT_EQ(g.task.TaskKind, mode::Ohms);
    EXPECT_EQ(g.task.TaskRange, range::Ohms);
    EXPECT_EQ(g.task.ExpectedUnit, unit::Ohm);
    EXPECT_EQ(g.task.TaskDivisions, 13);
    // Reseed and draw for the kind, a reseed alone where the range draw would be, then reseed and
    // draw for the divisions.
    EXPECT_EQ(g.log, "RNRRN");
}

TEST(GenerateTask, AReseedFromTheClockBeforeEveryStep) {
    for (int k : {1, 2, 4}) {
        const Generated g = generate({kind(k), 0.0F, divisions(5)});
        EXPECT_EQ(g.log, "RNRNRN") << "kind " << k;
        EXPECT_EQ(g.clockCalls, 3) << "kind " << k;
        // Rising seeds show that the clock is read anew before each step, rather than once for the
        // whole task.
        EXPECT_EQ(g.seeds, (std::vector<float>{36000, 36001, 36002})) << "kind " << k;
    }
}

struct DivisionsCase {
    const char* name;
    int kindNumber;
    std::vector<int> draws; // every divisions draw, the accepted one last
    const char* log;
};

TEST(GenerateTask, DivisionsPastTheLastMarkAreDrawnAgain) {
    // A refused draw costs one more reseed and draw. For ohms, 29 and 30 are refused and 28 is
    // taken, so "RNRRN" grows by two "RN" pairs. The last mark is 28 for ohms and 26 for
    // kilo-ohms, while the other kinds accept all 30.
    const DivisionsCase cases[] = {
        {"ohms accept 28", 3, {28}, "RNRRN"},
        {"ohms redraw 29 and 30", 3, {29, 30, 28}, "RNRRNRNRN"},
        {"ohms redraw until 1", 3, {30, 30, 30, 1}, "RNRRNRNRNRN"},
        {"kilo-ohms accept 26", 4, {26}, "RNRNRN"},
        {"kilo-ohms redraw 27 to 30", 4, {27, 28, 29, 30, 26}, "RNRNRNRNRNRNRN"},
        {"alternating accepts 30", 1, {30}, "RNRNRN"},
        {"alternating accepts 29", 1, {29}, "RNRNRN"},
        {"direct accepts 30", 2, {30}, "RNRNRN"},
    };
    for (const DivisionsCase& c : cases) {
        std::vector<float> script = {kind(c.kindNumber)};
        if (c.kindNumber != mode::Ohms) {
            script.push_back(0.0F);
        }
        for (int d : c.draws) {
            script.push_back(divisions(d));
        }
        const Generated g = generate(script);
        EXPECT_EQ(g.task.TaskDivisions, c.draws.back()) << c.name;
        EXPECT_EQ(g.log, c.log) << c.name;
        // One clock reading for each reseed, redraws included, so no seed is reused.
        EXPECT_EQ(g.clockCalls, static_cast<int>(std::count(g.log.begin(), g.log.end(), 'R')))
            << c.name;
    }
}

TEST(GenerateTask, OverwritesTheTaskBeforeButNotItsValue) {
    MeasurementTask before;
    before.TaskKind = mode::Alternating;
    before.TaskRange = range::Ampere15;
    before.TaskDivisions = 30;
    before.ExpectedUnit = unit::Ampere;
    before.ExpectedValue = FixedPoint::fromCount(150000);

    // The task before differs from the new one in kind, position, unit and divisions, so a field
    // left unwritten would show. The expected value alone must come through unchanged.
    const Generated g = generate({kind(4), drawValue(3, kKiloOhmDraws), divisions(4)}, before);
    EXPECT_EQ(g.task.TaskKind, mode::KiloOhms);
    EXPECT_EQ(g.task.TaskRange, range::KiloOhmsX1);
    EXPECT_EQ(g.task.ExpectedUnit, unit::KiloOhm);
    EXPECT_EQ(g.task.TaskDivisions, 4);
    EXPECT_EQ(g.task.ExpectedValue, FixedPoint::fromCount(150000));
}

// The shares of the real source over many tasks, with a clock that never ticks, as within
// one click. Bounds are six standard deviations wide: a band one draw too wide or narrow
// moves its share by more than that, while a false alarm stays far below one in a million.
TEST(GenerateTask, SharesOverManyTasks) {
    constexpr int kTasks = 400'000;
    MixingRandom random;
    StoppedClock clock;
    std::map<int, int> perKind;
    std::map<int, int> perPosition;
    std::map<std::string, int> perUnit;
    std::map<std::pair<int, int>, int> perKindAndDivisions;
    // One task serves the whole run, so each pass writes over the result of the one before.
    MeasurementTask task;
    for (int i = 0; i < kTasks; ++i) {
        GenerateTask(task, random, clock);
        ++perKind[task.TaskKind];
        ++perPosition[task.TaskRange];
        ++perUnit[task.ExpectedUnit];
        ++perKindAndDivisions[{task.TaskKind, task.TaskDivisions}];
    }

    // A count of independent trials has mean n * p and variance n * p * (1 - p). For kind 3,
    // 400000 * 0.11 is 44000 with a sigma of about 198, so the bound is about 1187, while a band
    // one draw wider would shift the count by 4000.
    const auto expectShare = [](int count, int trials, double p, const std::string& what) {
        const double mean = trials * p;
        const double sigma = std::sqrt(trials * p * (1 - p));
        EXPECT_NEAR(count, mean, 6 * sigma)
            << what << ": share " << count / double(trials) << ", expected " << p;
    };

    const std::map<int, double> kindShares = {{1, 0.40}, {2, 0.39}, {3, 0.11}, {4, 0.10}};
    // This must come before the loop: looking up a missing kind with [] would insert it and hide
    // the gap.
    EXPECT_EQ(perKind.size(), kindShares.size());
    for (const auto& [k, p] : kindShares) {
        expectShare(perKind[k], kTasks, p, "kind " + std::to_string(k));
    }

    std::map<int, double> positionShares;
    for (int position = 1; position <= 21; ++position) {
        // Kind 1 spreads its 0.40 over 17 positions and kind 2 its 0.39 over 18, which makes about
        // 0.0452 for a position they share. The positions that they do not share are overwritten
        // below.
        positionShares[position] = 0.40 / 17 + 0.39 / 18;
    }
    positionShares[10] = 0.39 / 18;
    positionShares[11] = 0.11;
    positionShares[12] = 0.05;
    positionShares[13] = 0.05;
    EXPECT_EQ(perPosition.size(), positionShares.size());
    for (const auto& [position, p] : positionShares) {
        expectShare(perPosition[position], kTasks, p, "position " + std::to_string(position));
    }

    // The factors 9, 2 and 6 are the numbers of positions with that unit: 1 to 9, 14 and 15, and
    // 16 to 21.
    const std::map<std::string, double> unitShares = {
        {std::string(unit::Volt), 9 * (0.40 / 17 + 0.39 / 18)},
        {std::string(unit::Millivolt), 0.39 / 18},
        {std::string(unit::Milliampere), 2 * (0.40 / 17 + 0.39 / 18)},
        {std::string(unit::Ampere), 6 * (0.40 / 17 + 0.39 / 18)},
        {std::string(unit::Ohm), 0.11},
        {std::string(unit::KiloOhm), 0.10},
    };
    EXPECT_EQ(perUnit.size(), unitShares.size());
    for (const auto& [u, p] : unitShares) {
        expectShare(perUnit[u], kTasks, p, "unit " + u);
    }

    // Divisions spread evenly over each kind's scale and never past its last mark.
    const std::map<int, int> lastDivision = {
        {1, 30}, {2, 30}, {3, kLastOhmPoint}, {4, kLastKiloOhmPoint}};
    for (const auto& [key, count] : perKindAndDivisions) {
        const auto& [k, d] = key;
        ASSERT_GE(d, 1) << "kind " << k;
        ASSERT_LE(d, lastDivision.at(k)) << "kind " << k;
        // Redrawing leaves the accepted marks equally likely, so the share is one over the last
        // mark and not 1/30 throughout. The trials are the tasks of this kind, not all the tasks.
        expectShare(count, perKind[k], 1.0 / lastDivision.at(k),
                    "kind " + std::to_string(k) + " divisions " + std::to_string(d));
    }
}

} // namespace
} // namespace trainer
