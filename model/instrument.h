// The constant data of the instrument: range-switch positions with their full-scale values,
// mode positions with their scale columns, the units, the needle's fixed points, and the
// calibration of the four scales against the front-panel picture.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace trainer {

// ---- Units -------------------------------------------------------------------------------

namespace unit {
inline constexpr std::string_view Volt = "В";
inline constexpr std::string_view Millivolt = "мВ";
inline constexpr std::string_view Ampere = "А";
inline constexpr std::string_view Milliampere = "мА";
inline constexpr std::string_view Ohm = "Ом";
inline constexpr std::string_view KiloOhm = "кОм";
} // namespace unit

// The order in which the unit list offers them.
inline constexpr std::array<std::string_view, 6> UnitLabels = {
    unit::Volt, unit::Millivolt, unit::Ampere, unit::Milliampere, unit::Ohm, unit::KiloOhm};

// ---- Switch positions --------------------------------------------------------------------

inline constexpr int kTableSize = 33; // every table is indexed 0..32

namespace range {
inline constexpr std::int16_t Off = 0;
inline constexpr std::int16_t Millivolt75 = 10;
inline constexpr std::int16_t Ohms = 11;
inline constexpr std::int16_t KiloOhmsX1 = 12;
inline constexpr std::int16_t KiloOhmsX10 = 13;
inline constexpr std::int16_t Ampere3 = 19; // last mark before off on the knob
inline constexpr std::int16_t Ampere6 = 20;
inline constexpr std::int16_t Ampere15 = 21;
inline constexpr std::int16_t Last = 21;
inline constexpr int MarksOnKnob = 20; // positions 0..19; 20 and 21 share the 3 A mark
} // namespace range

namespace mode {
inline constexpr std::int16_t Alternating = 1;
inline constexpr std::int16_t Direct = 2;
inline constexpr std::int16_t Ohms = 3;
inline constexpr std::int16_t KiloOhms = 4;
} // namespace mode

// Divisions of the linear (alternating and direct) scales.
inline constexpr int kLinearDivisions = 30;

// The scale column (1..4, outermost arc first) that a mode (1..4) is read on.
constexpr int ScaleColumn(int modePos) {
    constexpr std::array<int, 5> columns = {0, 1, 2, 4, 3};
    return (modePos >= 1 && modePos <= 4) ? columns[modePos] : 0;
}

// ---- Tables ------------------------------------------------------------------------------

// Full-scale value of each range position, in the unit of a task on it.
using RangeTable = std::array<float, kTableSize>;

void FillRangeFullScale(RangeTable& RangeFullScale);

// Needle-tip coordinates (twips inside the front-panel picture) of every mark of the four
// scales, and the resistance each mark of the two resistance scales stands for.
struct ScaleTables {
    // [column - 1][point]: column 1..4 is stored at 0..3.
    std::array<std::array<std::int16_t, kTableSize>, 4> ScaleX{};
    std::array<std::array<std::int16_t, kTableSize>, 4> ScaleY{};
    std::array<float, kTableSize> OhmMarks{};     // ohms, column 4
    std::array<float, kTableSize> KiloOhmMarks{}; // kilo-ohms on x1, column 3

    std::int16_t x(int column, int point) const { return ScaleX.at(column - 1).at(point); }
    std::int16_t y(int column, int point) const { return ScaleY.at(column - 1).at(point); }
};

void FillAcScalePoints(ScaleTables& tables); // column 1
void FillDcScalePoints(ScaleTables& tables); // column 2
void FillKiloOhmScale(ScaleTables& tables);  // column 3 and KiloOhmMarks
void FillOhmScale(ScaleTables& tables);      // column 4 and OhmMarks

// All four scale fillers in their order.
ScaleTables FilledScaleTables();
RangeTable FilledRangeTable();

// The last point a resistance task may show (the last non-zero mark of its scale).
inline constexpr int kLastOhmPoint = 28;
inline constexpr int kLastKiloOhmPoint = 26;

// ---- The needle --------------------------------------------------------------------------

struct TwipPoint {
    float x = 0;
    float y = 0;
    friend constexpr bool operator==(TwipPoint, TwipPoint) = default;
};

inline constexpr TwipPoint NeedlePivot = {3720, 6555};
inline constexpr TwipPoint LeftRestTip = {1270, 4020};  // design tip; zero of columns 1, 2
inline constexpr TwipPoint RightRestTip = {6025, 3952}; // zero of the kilo-ohm scale

// The picture maps 15 twips to one pixel.
inline constexpr int kTwipsPerPixel = 15;

} // namespace trainer
