// Both adjusters carry a curved double-headed arrow that says "turn either way".
#include "adjusters.h"

#include "knob.h"
#include "paint_kit.h"
#include "palette.h"
#include "panel_geometry.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <numbers>

namespace art {
namespace {

using namespace knobs;

constexpr double kArrowWidth = 1.8;
constexpr double kArrowHead = 6;

// Above the corrector screw and the translucent knob together.
constexpr QPointF kZeroArrowCentre{265, 482};
// The centre lies below the visible arrow, since only the top of the circle is drawn: the arc
// peaks at y = 482 - 62 = 420, and its two tips sit 31 pixels left and right of the centre at
// about y = 428.
constexpr double kZeroArrowRadius = 62;
constexpr double kZeroArrowHalfSpan = 30; // degrees each side of the top

constexpr double kScrewSlotDegrees = 22;
constexpr int kWhiteKnurls = 36;

// The two zeros are the ends of the pointer line; being equal, they make drawGripKnob leave the
// line out, so this knob shows a bare bar.
constexpr KnobStyle kCornerKnob{kCornerKnobRadius, 52, 13, 0, 0, 60};
constexpr double kCornerArrowRadius = kCornerKnobRadius + 11;
constexpr double kCornerArrowHalfSpan = 38;
constexpr QPointF kCornerOhmOffset{58, -30};
constexpr Lettering kCornerOhm{17, Weight::Bold};

// An arc about `centre` from `-halfSpan` to `halfSpan` degrees off the top, pointed at both ends.
void drawTurnArrow(QPainter& p, QPointF centre, double radius, double halfSpan,
                   const QColor& colour) {
    p.setPen(QPen(colour, kArrowWidth, Qt::SolidLine, Qt::FlatCap));
    // The head's length is measured along the arc, so the angle it takes shrinks as the radius
    // grows: 6 pixels at radius 62 is about 5.5 degrees.
    const double headDegrees = kArrowHead / radius * 180 / std::numbers::pi;
    // The shaft stops inside the heads so that their points stay sharp.
    drawArcDegrees(p, centre, radius, 90 - halfSpan + headDegrees * 0.6,
                   2 * halfSpan - headDegrees * 1.2);

    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // Angles here are for polar(), which counts from the top, while drawArcDegrees above counts
    // from three o'clock; hence the 90 there and none here. With a half span of 30 the tips are at
    // -30 and 30 and the bases at about -24.5 and 24.5. The shaft ends at about 26.7, inside the
    // head, so no gap opens between them.
    for (const double side : {-1.0, 1.0}) {
        const double tipAt = side * halfSpan; // degrees counter-clockwise from the top
        const double baseAt = tipAt - side * headDegrees;
        QPainterPath head(polar(centre, radius, tipAt));
        head.lineTo(polar(centre, radius + kArrowHead * 0.55, baseAt));
        head.lineTo(polar(centre, radius - kArrowHead * 0.55, baseAt));
        head.closeSubpath();
        p.drawPath(head);
    }
}

void drawCorrectorScrew(QPainter& p) {
    const QPointF c = kScrewCentre;
    // No offset: the shadow rings the screw evenly instead of falling to one side. discShadow
    // changes pen and brush, so both are set again before the head is drawn.
    discShadow(p, c, kScrewRadius + 2, {0, 0}, 2.5, 0.8);
    QRadialGradient head(c + kTowardsLight * 6.4, kScrewRadius * 1.6);
    head.setColorAt(0, QColor(92, 92, 94));
    head.setColorAt(0.45, colour::kKnob);
    head.setColorAt(1, QColor(5, 5, 5));
    p.setPen(QPen(QColor(4, 4, 4), 0.8));
    p.setBrush(head);
    p.drawEllipse(c, kScrewRadius, kScrewRadius);

    // The slot is laid out level about the origin and turned by the painter. Without the restore,
    // the knob drawn next would be moved and turned as well.
    p.save();
    p.translate(c);
    p.rotate(kScrewSlotDegrees);
    const QRectF slot(-kScrewRadius + 2, -1.8, 2 * kScrewRadius - 4, 3.6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(3, 3, 3));
    p.drawRoundedRect(slot, 1, 1);
    p.setBrush(withAlpha(Qt::white, 45));
    p.drawRect(QRectF(slot.left() + 1, slot.bottom() - 0.7, slot.width() - 2, 0.7));
    p.restore();
}

void drawTranslucentKnob(QPainter& p) {
    const QPointF c = kWhiteKnobCentre;
    const double r = kWhiteKnobRadius;
    discShadow(p, c, r, kShadowDirection * 3.5, 4, 0.7);
    // Milky plastic: light comes through it, so it glows at the far edge too.
    QRadialGradient body(c + kTowardsLight * 7.8, r * 1.45);
    body.setColorAt(0, colour::kMilkyWhite);
    body.setColorAt(0.55, shade(colour::kMilkyWhite, 0.86));
    body.setColorAt(0.85, shade(colour::kMilkyWhite, 0.62));
    body.setColorAt(1, shade(colour::kMilkyWhite, 0.75));
    p.setPen(QPen(shade(colour::kMilkyWhite, 0.45), 0.8));
    p.setBrush(body);
    // A little of the shadow and panel shows through the body. Opacity is painter state, so it
    // goes back to 1 before the knurls, or everything drawn later would be faint too.
    p.setOpacity(0.93);
    p.drawEllipse(c, r, r);
    p.setOpacity(1);
    for (int i = 0; i < kWhiteKnurls; ++i) {
        const double a = 360.0 * i / kWhiteKnurls;
        p.setPen(QPen(withAlpha(QColor(90, 90, 86), 120), 0.9));
        p.drawLine(polar(c, r - 3.5, a), polar(c, r - 0.6, a));
    }
    // The face ends half a pixel inside the inner ends of the knurl lines, which leaves them
    // visible as a ring around it.
    const double top = r - 4;
    QRadialGradient face(c + kTowardsLight * 5, top * 1.4);
    face.setColorAt(0, withAlpha(Qt::white, 230));
    face.setColorAt(1, withAlpha(shade(colour::kMilkyWhite, 0.8), 200));
    p.setPen(QPen(withAlpha(QColor(120, 120, 115), 150), 0.8));
    p.setBrush(face);
    p.drawEllipse(c, top, top);
}

} // namespace

void drawZeroAdjusters(QPainter& p) {
    drawTurnArrow(p, kZeroArrowCentre, kZeroArrowRadius, kZeroArrowHalfSpan, colour::kLegendWhite);
    drawCorrectorScrew(p);
    drawTranslucentKnob(p);
}

void drawCornerKnob(QPainter& p) {
    drawTurnArrow(p, kCornerKnobCentre, kCornerArrowRadius, kCornerArrowHalfSpan,
                  colour::kLegendBlue);
    drawLettering(p, QStringLiteral("Ω"), kCornerKnobCentre + kCornerOhmOffset, kCornerOhm,
                  colour::kLegendBlue);
    drawGripKnob(p, kCornerKnobCentre, kCornerKnob, 0);
}

} // namespace art
