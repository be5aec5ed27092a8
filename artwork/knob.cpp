// The light stays where it is while a knob turns: the bar is turned as a shape and then lit
// and shadowed in the panel's own frame, never in the knob's.
#include "knob.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <cmath>
#include <numbers>

#include "paint_kit.h"
#include "palette.h"

namespace art {
namespace {

constexpr double kLightFromTop = 40; // degrees counter-clockwise from the top: upper left
constexpr double kKnurlDepth = 4.5;
constexpr double kSkirtStep = 5.5; // the skirt's top face starts this far inside its edge

// How much a surface facing `degrees` (counter-clockwise from the top) is lit, 0..1.
double lightOn(double degrees) {
    const double a = (degrees - kLightFromTop) * std::numbers::pi / 180;
    return 0.5 + 0.5 * std::cos(a);
}

void drawKnurledSkirt(QPainter& p, QPointF c, double radius, int knurls) {
    discShadow(p, c, radius, kShadowDirection * radius * 0.11, radius * 0.14, 0.85);
    QRadialGradient skirt(c + QPointF(-radius * 0.3, -radius * 0.35), radius * 1.5);
    skirt.setColorAt(0, shade(colour::kKnob, 2.2));
    skirt.setColorAt(0.6, colour::kKnob);
    skirt.setColorAt(1, QColor(6, 6, 6));
    p.setPen(QPen(QColor(5, 5, 5), 1));
    p.setBrush(skirt);
    p.drawEllipse(c, radius, radius);

    for (int i = 0; i < knurls; ++i) {
        const double a = 360.0 * i / knurls;
        const int alpha = static_cast<int>(20 + 110 * lightOn(a) * lightOn(a));
        p.setPen(QPen(withAlpha(QColor(200, 200, 200), alpha), 1.0, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(polar(c, radius - kKnurlDepth, a), polar(c, radius - 0.8, a));
        p.setPen(QPen(withAlpha(Qt::black, 160), 1.0, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(polar(c, radius - kKnurlDepth, a + 180.0 / knurls),
                   polar(c, radius - 0.8, a + 180.0 / knurls));
    }

    // The top face, a shallow dome a step up from the knurls.
    const double top = radius - kSkirtStep;
    QRadialGradient dome(c + QPointF(-top * 0.35, -top * 0.45), top * 1.6);
    dome.setColorAt(0, shade(colour::kKnob, 2.6));
    dome.setColorAt(0.45, shade(colour::kKnob, 1.15));
    dome.setColorAt(1, QColor(10, 10, 10));
    p.setPen(QPen(withAlpha(Qt::black, 200), 1.2));
    p.setBrush(dome);
    p.drawEllipse(c, top, top);
    p.setPen(QPen(withAlpha(Qt::white, 40), 1));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(c - QPointF(top - 1, top - 1), QSizeF(2 * top - 2, 2 * top - 2)), 100 * 16,
              70 * 16);
}

QPainterPath barPath(QPointF c, const KnobStyle& style, double pointerDegrees) {
    QPainterPath bar;
    const double w = style.barWidth;
    const double l = style.barLength;
    bar.addRoundedRect(QRectF(-w / 2, -l / 2, w, l), w * 0.42, w * 0.42);
    QTransform turn;
    turn.translate(c.x(), c.y());
    turn.rotate(-pointerDegrees); // screen y points down, so this turns counter-clockwise
    return turn.map(bar);
}

void drawPointerLine(QPainter& p, QPointF c, double from, double to, double degrees, double width) {
    p.setPen(QPen(withAlpha(Qt::black, 170), width + 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(polar(c, from, degrees), polar(c, to, degrees));
    p.setPen(QPen(colour::kLegendWhite, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(polar(c, from, degrees), polar(c, to, degrees));
}

} // namespace

void drawGripKnob(QPainter& p, QPointF c, const KnobStyle& style, double pointerDegrees) {
    drawKnurledSkirt(p, c, style.radius, style.knurls);

    const QPainterPath bar = barPath(c, style, pointerDegrees);
    dropShadow(p, bar, kShadowDirection * style.barWidth * 0.22, style.barWidth * 0.2, 0.5);
    const QRectF box = bar.boundingRect();
    QLinearGradient body(box.topLeft(), box.bottomRight());
    body.setColorAt(0, shade(colour::kKnob, 1.9));
    body.setColorAt(0.5, shade(colour::kKnob, 1.05));
    body.setColorAt(1, QColor(8, 8, 8));
    p.fillPath(bar, body);
    QLinearGradient rim(box.topLeft(), box.bottomRight());
    rim.setColorAt(0, withAlpha(Qt::white, 110));
    rim.setColorAt(0.5, withAlpha(Qt::white, 15));
    rim.setColorAt(1, withAlpha(Qt::black, 120));
    p.strokePath(bar, QPen(QBrush(rim), 1.3));

    if (style.pointerTo > style.pointerFrom)
        drawPointerLine(p, c, style.pointerFrom, style.pointerTo, pointerDegrees,
                        style.barWidth * 0.14);
}


} // namespace art
