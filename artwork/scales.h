// The four scales of the dial, drawn from the needle tips of the point table so that the
// needle drawn to a tip crosses the tick that the tip stands for.
#pragma once

#include "instrument.h"

class QPainter;

namespace art {

void drawScales(QPainter& p, const trainer::ScaleTables& tables);

} // namespace art
