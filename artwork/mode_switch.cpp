// The mode knob: red tilde, yellow dash, light-blue Ω and kΩ, counter-clockwise from the top.
#include "knob.h"
#include "paint_kit.h"
#include "palette.h"
#include "panel_geometry.h"
#include "switches.h"

#include <QPainter>

namespace art {
namespace {

using knobs::kModeCentre;

constexpr double kLabelRadius = 88;
constexpr double kDotRadius = 67;
constexpr double kDotSize = 2.2;
constexpr Lettering kLabel{17, Weight::Bold};

// The bar is 104 long in a skirt 112 across, so it stops 4 pixels short of the edge at each end.
constexpr KnobStyle kKnob{56, 104, 25, knobs::kModePointerFrom, knobs::kModePointerTo, 64};

void drawMarkLabel(QPainter& p, int mark) {
    const QPointF at = polar(kModeCentre, kLabelRadius, knobs::modeMarkDegrees(mark));
    switch (mark) {
    case 1:
        p.setPen(QPen(colour::kLegendRed, 2.6, Qt::SolidLine, Qt::RoundCap));
        // The dot drawn just before leaves a white brush set, and drawPath would fill the open
        // wave with it.
        p.setBrush(Qt::NoBrush);
        p.drawPath(tildePath(at, 17, 7));
        break;
    case 2:
        p.setPen(QPen(colour::kLegendYellow, 2.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(at - QPointF(8, 0), at + QPointF(8, 0));
        break;
    case 3:
        drawLettering(p, QStringLiteral("Ω"), at, kLabel, colour::kLegendBlue);
        break;
    default:
        drawLettering(p, QStringLiteral("kΩ"), at, kLabel, colour::kLegendBlue);
        break;
    }
}

} // namespace

// `mark` only turns the knob; the dots and labels are all drawn whatever it is. Pen and brush are
// set anew for each dot because drawMarkLabel leaves its own behind. The knob comes last, so that
// its shadow falls over what is already printed on the panel.
void drawModeSwitch(QPainter& p, int mark) {
    for (int m = 1; m <= knobs::kModeMarks; ++m) {
        p.setPen(Qt::NoPen);
        p.setBrush(colour::kLegendWhite);
        p.drawEllipse(polar(kModeCentre, kDotRadius, knobs::modeMarkDegrees(m)), kDotSize,
                      kDotSize);
        drawMarkLabel(p, m);
    }
    drawGripKnob(p, kModeCentre, kKnob, knobs::modeMarkDegrees(mark));
}

} // namespace art
