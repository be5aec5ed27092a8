// A moulded switch knob seen from the front: a knurled round skirt with a grip bar across it
// and a white pointer line on the bar.
#pragma once

#include <QPointF>

class QPainter;

namespace art {

struct KnobStyle {
    double radius;    // the knurled skirt
    double barLength; // the grip bar, end to end
    double barWidth;
    double pointerFrom; // the white line on the bar, as distances from the centre;
    double pointerTo;   // no line unless it ends beyond where it starts
    int knurls;         // ridges round the skirt
};

// `pointerDegrees` counts counter-clockwise from the top, as the marks round a knob do.
void drawGripKnob(QPainter& p, QPointF centre, const KnobStyle& style, double pointerDegrees);

} // namespace art
