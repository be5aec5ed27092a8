// Everything the window keeps for the whole run: switch positions, the instrument's tables,
// the current task and the student's choice. Zero or empty until the window loads.
#pragma once

#include "instrument.h"
#include "task.h"

#include <cstdint>
#include <string>

struct FormState {
    std::int16_t RangePos = 0; // what the range switch shows, 0..21
    std::int16_t ModePos = 0;  // what the mode switch shows, 1..4 after load
    bool InstrumentOff = false;
    std::int16_t NeedleLength = 0; // pivot-to-tip length of the design tip, twips

    trainer::RangeTable RangeFullScale{};
    trainer::ScaleTables Scales{};

    trainer::MeasurementTask Task;
    float TypedValue = 0;
    std::string ChosenUnit;

    // The tip at the moment of switching off, restored at switching on.
    std::int16_t SavedTipX = 0;
    std::int16_t SavedTipY = 0;
};
