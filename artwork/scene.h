// The whole front panel in one state, drawn in the large photograph's pixel coordinates.
#pragma once

#include "instrument.h"
#include "panel_state.h"

class QPainter;

namespace art {

void drawScene(QPainter& p, const PanelState& state, const trainer::ScaleTables& tables);

} // namespace art
