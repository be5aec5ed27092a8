// The small adjusters: the pointer's corrector screw with the translucent knob beside it under
// the meter window, and the ohm-zero knob in the bottom-left corner.
#pragma once

class QPainter;

namespace art {

void drawZeroAdjusters(QPainter& p);
void drawCornerKnob(QPainter& p);

} // namespace art
