// The small print in the dial's lower corners: accuracy classes, the working position and the
// insulation test mark.
#pragma once

class QPainter;

namespace art {

void drawDialSymbols(QPainter& p);

} // namespace art
