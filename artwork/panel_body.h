// The black moulded front panel itself: its plastic, the printed legends that belong to no
// control, and the screws that hold it.
#pragma once

class QPainter;

namespace art {

void drawPanelPlastic(QPainter& p);
void drawPanelLegends(QPainter& p);
void drawPanelScrews(QPainter& p);

// The lamp's fall-off towards the photograph's corners, over everything else.
void drawLightFalloff(QPainter& p);

} // namespace art
