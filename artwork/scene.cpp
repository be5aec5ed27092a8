// Parts are drawn back to front: the panel, the meter window with everything behind its
// glass, the printed legends, then whatever stands proud of the panel.
#include "scene.h"

#include "adjusters.h"
#include "dial_symbols.h"
#include "meter_face.h"
#include "panel_body.h"
#include "scales.h"
#include "sockets.h"
#include "switches.h"

#include <QPainter>

namespace art {

void drawScene(QPainter& p, const PanelState& state, const trainer::ScaleTables& tables) {
    p.save();
    drawPanelPlastic(p);
    drawMeterWindow(p);
    drawScales(p, tables);
    drawDialSymbols(p);
    drawMeterHub(p);
    drawMeterGlass(p);
    drawPanelLegends(p);
    drawPanelScrews(p);
    drawSockets(p, state);
    drawZeroAdjusters(p);
    drawCornerKnob(p);
    drawModeSwitch(p, state.modeMark);
    drawRangeSwitch(p, state.rangeMark);
    drawLightFalloff(p);
    p.restore();
}

} // namespace art
