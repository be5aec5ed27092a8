// The instrument's constants: the full-scale value of every range position, and the needle
// tips and resistance marks of the four scales as measured on the front-panel picture.
#include "instrument.h"

#include <cstddef>

namespace trainer {

namespace {

struct RangeEntry {
    std::int16_t position;
    float fullScale;
};

// Positions 0 (off), 11 to 13 (resistance, read from the marks) and 22 to 32 have no
// linear scale and keep their 0.
constexpr std::array<RangeEntry, 18> kFullScales = {{
    {1, 600},
    {2, 300},
    {3, 150},
    {4, 30},
    {5, 15},
    {6, 6},
    {7, 3},
    {8, 1.5F},
    {9, 0.3F},
    {10, 75}, // millivolts
    {14, 6},  // milliamperes
    {15, 30}, // milliamperes
    {16, 0.3F},
    {17, 0.6F},
    {18, 1.5F},
    {19, 3},
    {20, 6},
    {21, 15},
}};

struct Tip {
    std::int16_t x;
    std::int16_t y;
};

struct MarkedTip {
    std::int16_t x;
    std::int16_t y;
    float mark;
};

// The tips were read off the photograph one mark at a time. They follow no curve and no
// rule derives them, so each stands exactly as measured. Point 31 lies just past the right
// end of the arcs and point 32 just past their left end.

// Column 1, the alternating scale: 0 to 30 from the left, its first marks closer together.
constexpr std::array<Tip, kTableSize> kAcTips = {{
    {1270, 4020}, // 0
    {1375, 3925}, // 1
    {1445, 3877}, // 2
    {1535, 3812}, // 3
    {1680, 3727}, // 4
    {1830, 3654}, // 5
    {1975, 3555}, // 6
    {2135, 3475}, // 7
    {2310, 3413}, // 8
    {2480, 3364}, // 9
    {2645, 3319}, // 10
    {2820, 3266}, // 11
    {3000, 3227}, // 12
    {3175, 3194}, // 13
    {3365, 3181}, // 14
    {3555, 3172}, // 15
    {3750, 3159}, // 16
    {3935, 3165}, // 17
    {4115, 3173}, // 18
    {4295, 3231}, // 19
    {4480, 3252}, // 20
    {4655, 3287}, // 21
    {4830, 3315}, // 22
    {4990, 3380}, // 23
    {5150, 3455}, // 24
    {5300, 3523}, // 25
    {5460, 3607}, // 26
    {5630, 3677}, // 27
    {5770, 3782}, // 28
    {5905, 3892}, // 29
    {6040, 4004}, // 30
    {6160, 4049}, // 31
    {1130, 4120}, // 32
}};

// Column 2, the direct scale: 0 to 30 from the left, even; point 15 stands the needle
// upright above the pivot.
constexpr std::array<Tip, kTableSize> kDcTips = {{
    {1270, 4020}, // 0
    {1410, 4000}, // 1
    {1540, 3803}, // 2
    {1690, 3711}, // 3
    {1845, 3636}, // 4
    {1990, 3551}, // 5
    {2140, 3458}, // 6
    {2315, 3406}, // 7
    {2495, 3372}, // 8
    {2660, 3316}, // 9
    {2825, 3256}, // 10
    {2995, 3218}, // 11
    {3180, 3214}, // 12
    {3350, 3165}, // 13
    {3530, 3160}, // 14
    {3720, 3159}, // 15
    {3880, 3178}, // 16
    {4055, 3185}, // 17
    {4220, 3168}, // 18
    {4385, 3222}, // 19
    {4550, 3267}, // 20
    {4705, 3294}, // 21
    {4880, 3323}, // 22
    {5025, 3406}, // 23
    {5185, 3461}, // 24
    {5330, 3541}, // 25
    {5490, 3599}, // 26
    {5620, 3690}, // 27
    {5805, 3752}, // 28
    {5915, 3871}, // 29
    {6020, 3990}, // 30
    {6150, 4059}, // 31
    {1065, 4110}, // 32
}};

// Column 3, kilo-ohms on x1: from 0 at the right end to 10 at point 26. Past the last mark
// the tips of points 27 to 30 are the direct scale's; the marks there are 0.
constexpr std::array<MarkedTip, kTableSize> kKiloOhmTips = {{
    {6025, 3952, 0},     // 0
    {5775, 3724, 0.05F}, // 1
    {5445, 3594, 0.1F},  // 2
    {5260, 3477, 0.15F}, // 3
    {5040, 3384, 0.2F},  // 4
    {4865, 3332, 0.25F}, // 5
    {4680, 3267, 0.3F},  // 6
    {4510, 3259, 0.35F}, // 7
    {4325, 3221, 0.4F},  // 8
    {4205, 3204, 0.45F}, // 9
    {4090, 3193, 0.5F},  // 10
    {3890, 3146, 0.6F},  // 11
    {3665, 3154, 0.7F},  // 12
    {3470, 3168, 0.8F},  // 13
    {3315, 3187, 0.9F},  // 14
    {3200, 3190, 1},     // 15
    {2980, 3218, 1.2F},  // 16
    {2795, 3261, 1.4F},  // 17
    {2660, 3305, 1.6F},  // 18
    {2525, 3336, 1.8F},  // 19
    {2415, 3371, 2},     // 20
    {2255, 3431, 2.5F},  // 21
    {2055, 3484, 3},     // 22
    {1930, 3555, 4},     // 23
    {1815, 3641, 5},     // 24
    {1685, 3697, 7.5F},  // 25
    {1565, 3768, 10},    // 26
    {5620, 3690, 0},     // 27
    {5805, 3752, 0},     // 28
    {5915, 3871, 0},     // 29
    {6020, 3990, 0},     // 30
    {6105, 4056, 0},     // 31
    {1110, 4100, 0},     // 32
}};

// Column 4, ohms: from 0 at the left end to 100 at point 28; points 29 and 30 take the
// direct scale's tips, point 32 the kilo-ohm scale's; the marks past 28 are 0.
constexpr std::array<MarkedTip, kTableSize> kOhmTips = {{
    {1285, 3990, 0},    // 0
    {1530, 3806, 0.5F}, // 1
    {1740, 3686, 1},    // 2
    {1905, 3591, 1.5F}, // 3
    {2075, 3482, 2},    // 4
    {2245, 3416, 2.5F}, // 5
    {2420, 3372, 3},    // 6
    {2575, 3333, 3.5F}, // 7
    {2720, 3291, 4},    // 8
    {2820, 3255, 4.5F}, // 9
    {2950, 3226, 5},    // 10
    {3060, 3208, 5.5F}, // 11
    {3180, 3179, 6},    // 12
    {3380, 3171, 7},    // 13
    {3525, 3164, 8},    // 14
    {3665, 3149, 9},    // 15
    {3820, 3160, 10},   // 16
    {3950, 3172, 11},   // 17
    {4075, 3192, 12},   // 18
    {4250, 3211, 14},   // 19
    {4385, 3227, 16},   // 20
    {4510, 3261, 18},   // 21
    {4650, 3251, 20},   // 22
    {4800, 3333, 25},   // 23
    {4995, 3399, 30},   // 24
    {5185, 3480, 40},   // 25
    {5335, 3557, 50},   // 26
    {5495, 3612, 75},   // 27
    {5665, 3684, 100},  // 28
    {5915, 3871, 0},    // 29
    {6020, 3990, 0},    // 30
    {6090, 4055, 0},    // 31
    {1110, 4100, 0},    // 32
}};

void storeTips(ScaleTables& tables, int column, const std::array<Tip, kTableSize>& tips) {
    auto& xs = tables.ScaleX.at(static_cast<std::size_t>(column - 1));
    auto& ys = tables.ScaleY.at(static_cast<std::size_t>(column - 1));
    for (std::size_t point = 0; point < tips.size(); ++point) {
        xs[point] = tips[point].x;
        ys[point] = tips[point].y;
    }
}

void storeMarkedTips(ScaleTables& tables, int column, const std::array<MarkedTip, kTableSize>& tips,
                     std::array<float, kTableSize>& marks) {
    auto& xs = tables.ScaleX.at(static_cast<std::size_t>(column - 1));
    auto& ys = tables.ScaleY.at(static_cast<std::size_t>(column - 1));
    for (std::size_t point = 0; point < tips.size(); ++point) {
        xs[point] = tips[point].x;
        ys[point] = tips[point].y;
        marks[point] = tips[point].mark;
    }
}

} // namespace

void FillRangeFullScale(RangeTable& RangeFullScale) {
    for (const RangeEntry& entry : kFullScales) {
        RangeFullScale[static_cast<std::size_t>(entry.position)] = entry.fullScale;
    }
}

void FillAcScalePoints(ScaleTables& tables) {
    storeTips(tables, 1, kAcTips);
}

void FillDcScalePoints(ScaleTables& tables) {
    storeTips(tables, 2, kDcTips);
}

void FillKiloOhmScale(ScaleTables& tables) {
    storeMarkedTips(tables, 3, kKiloOhmTips, tables.KiloOhmMarks);
}

void FillOhmScale(ScaleTables& tables) {
    storeMarkedTips(tables, 4, kOhmTips, tables.OhmMarks);
}

ScaleTables FilledScaleTables() {
    ScaleTables tables;
    FillAcScalePoints(tables);
    FillDcScalePoints(tables);
    FillKiloOhmScale(tables);
    FillOhmScale(tables);
    return tables;
}

RangeTable FilledRangeTable() {
    RangeTable RangeFullScale{};
    FillRangeFullScale(RangeFullScale);
    return RangeFullScale;
}

} // namespace trainer
