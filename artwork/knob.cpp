// The light stays where it is while a knob turns: the bar is turned as a shape and then lit
// and shadowed in the panel's own frame, never in the knob's.
#include "knob.h"

#include "paint_kit.h"
#include "palette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <cmath>

namespace art {
namespace {

constexpr double kKnurlDepth = 4.5;
constexpr double kSkirtStep = 5.5; // the skirt's top face starts this far inside its edge

// How much a surface facing `degrees` (counter-clockwise from the top) is lit, 0..1.
double lightOn(double degrees) {
    const QPointF light = kTowardsLight / std::hypot(kTowardsLight.x(), kTowardsLight.y());
    return 0.5 + 0.5 * QPointF::dotProduct(polar({0, 0}, 1, degrees), light);
}

void drawKnurledSkirt(QPainter& p, QPointF c, double radius, int knurls) {
    discShadow(p, c, radius, kShadowDirection * radius * 0.11, radius * 0.14, 0.85);
    QRadialGradient skirt(c + kTowardsLight * radius * 0.46, radius * 1.5);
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

    // The top face, a shallow dome a step up from the knurls, with the window's light on it.
    const double top = radius - kSkirtStep;
    QRadialGradient dome(c + kTowardsLight * top * 0.61, top * 1.7);
    dome.setColorAt(0, QColor(96, 96, 99));
    dome.setColorAt(0.22, QColor(58, 58, 60));
    dome.setColorAt(0.55, shade(colour::kKnob, 1.1));
    dome.setColorAt(1, QColor(8, 8, 8));
    p.setPen(QPen(withAlpha(Qt::black, 200), 1.2));
    p.setBrush(dome);
    p.drawEllipse(c, top, top);
    // The dome's rounded edge: a glint towards the light, a faint one opposite.
    const double rim = top - 1.2;
    p.setPen(QPen(withAlpha(Qt::white, 70), 1.4, Qt::SolidLine, Qt::RoundCap));
    drawArcDegrees(p, c, rim, 105, 60);
    p.setPen(QPen(withAlpha(Qt::white, 25), 1.2, Qt::SolidLine, Qt::RoundCap));
    drawArcDegrees(p, c, rim, 285, 50);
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
    dropShadow(p, bar, kShadowDirection * style.barWidth * 0.3, style.barWidth * 0.22, 0.75);
    // Light the bar across its width: the flank that faces the light is bright, the other
    // falls into shade, whichever way the knob is turned.
    const QPointF along = polar({0, 0}, 1, pointerDegrees);
    QPointF across(-along.y(), along.x());
    if (QPointF::dotProduct(across, kTowardsLight) < 0)
        across = -across;
    const double half = style.barWidth / 2;
    QLinearGradient body(c + across * half, c - across * half);
    body.setColorAt(0, shade(colour::kKnob, 3.2));
    body.setColorAt(0.12, shade(colour::kKnob, 2.1));
    body.setColorAt(0.35, shade(colour::kKnob, 1.3));
    body.setColorAt(0.7, shade(colour::kKnob, 0.85));
    body.setColorAt(0.92, QColor(6, 6, 6));
    body.setColorAt(1, shade(colour::kKnob, 1.2));
    p.fillPath(bar, body);
    p.strokePath(bar, QPen(withAlpha(Qt::black, 150), 0.9));

    if (style.pointerTo > style.pointerFrom)
        drawPointerLine(p, c, style.pointerFrom, style.pointerTo, pointerDegrees,
                        style.barWidth * 0.14);
}

} // namespace art
