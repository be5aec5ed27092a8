// The two switches on the right of the panel: the mode knob with its four marks and the range
// knob with its twenty marks in their coloured frames.
#pragma once

class QPainter;

namespace art {

void drawModeSwitch(QPainter& p, int mark);  // mark 1..4, counter-clockwise from the top
void drawRangeSwitch(QPainter& p, int mark); // mark 0..19, counter-clockwise from the top

} // namespace art
