// The meter window: its moulded frame, the light dial behind the glass with its mirror band,
// the hub over the movement and the glass itself. The scales are drawn between these.
#pragma once

class QPainter;

namespace art {

void drawMeterWindow(QPainter& p); // frame, dial and mirror band, under the scales
void drawMeterHub(QPainter& p);
void drawMeterGlass(QPainter& p); // the frame's shadow on the dial and the glass's sheen

} // namespace art
