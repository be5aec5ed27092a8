// Seen square-on, a socket is a moulded collar round a nickel bush with a dark hole in it; a
// plugged lead hides the bush under the plug's round back, its cable running up out of the
// picture. Everything of one socket stays inside the picture box that shows it.
#include "sockets.h"

#include "paint_kit.h"
#include "palette.h"
#include "panel_geometry.h"

#include <QConicalGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace art {
namespace {

using socket::kBushRadius;
using socket::kCollarRadius;
using socket::kPlugRadius;
using socket::kSleeveRadius;
constexpr double kHoleRadius = 6.5;

constexpr double kBootRadius = 12.5;
constexpr double kCableWidth = 14;
constexpr double kCableDrift = 9; // how far the cable leans right on its way up
constexpr double kCableTop = -14; // beyond the top edge of the photograph

void drawCollar(QPainter& p, QPointF c, const QColor& collar) {
    discShadow(p, c, kCollarRadius, kShadowDirection * 3.5, 4.5, 0.7);
    QRadialGradient body(c + kTowardsLight * 15.6, kCollarRadius * 1.7);
    body.setColorAt(0, shade(collar, 1.5));
    body.setColorAt(0.45, collar);
    body.setColorAt(1, shade(collar, 0.45));
    p.setPen(QPen(shade(collar, 0.35), 0.9));
    p.setBrush(body);
    p.drawEllipse(c, kCollarRadius, kCollarRadius);

    // The rounded rim catches the light on its upper left.
    const double rim = kCollarRadius - 2.8;
    p.setPen(QPen(withAlpha(Qt::white, 85), 1.8, Qt::SolidLine, Qt::RoundCap));
    drawArcDegrees(p, c, rim, 95, 80);
    p.setPen(QPen(withAlpha(Qt::black, 90), 1.6, Qt::SolidLine, Qt::RoundCap));
    drawArcDegrees(p, c, rim, 275, 80);
}

void drawBush(QPainter& p, QPointF c) {
    // The collar's inner wall, in shadow.
    discShadow(p, c, kBushRadius + 2.5, {0, 0}, 2, 0.75);

    QConicalGradient metal(c, 35);
    const QColor light = colour::kNickelLight;
    const QColor dark = colour::kNickelDark;
    metal.setColorAt(0.0, light);
    metal.setColorAt(0.15, dark);
    metal.setColorAt(0.32, shade(light, 0.92));
    metal.setColorAt(0.5, shade(dark, 0.8));
    metal.setColorAt(0.68, light);
    metal.setColorAt(0.85, dark);
    metal.setColorAt(1.0, light);
    p.setPen(QPen(shade(dark, 0.5), 0.8));
    p.setBrush(metal);
    p.drawEllipse(c, kBushRadius, kBushRadius);

    // The bush is a shallow funnel: darker towards the hole.
    QRadialGradient funnel(c, kBushRadius);
    funnel.setColorAt(kSleeveRadius / kBushRadius, withAlpha(Qt::black, 150));
    funnel.setColorAt(0.8, withAlpha(Qt::black, 0));
    funnel.setColorAt(1, withAlpha(Qt::black, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(funnel);
    p.drawEllipse(c, kBushRadius, kBushRadius);

    QRadialGradient sleeve(c + kTowardsLight * 2.5, kSleeveRadius);
    sleeve.setColorAt(0, shade(colour::kBrass, 0.3));
    sleeve.setColorAt(0.75, colour::kBrass);
    sleeve.setColorAt(1, shade(colour::kBrass, 0.5));
    p.setBrush(sleeve);
    p.drawEllipse(c, kSleeveRadius, kSleeveRadius);

    QRadialGradient hole(c, kHoleRadius);
    hole.setColorAt(0, colour::kHole);
    hole.setColorAt(0.8, colour::kHole);
    hole.setColorAt(1, shade(colour::kBrass, 0.25));
    p.setBrush(hole);
    p.drawEllipse(c, kHoleRadius, kHoleRadius);
}

QPainterPath cablePath(QPointF c) {
    QPainterPath path(c);
    const QPointF top(c.x() + kCableDrift, kCableTop);
    path.cubicTo(c + QPointF(0, -28), top + QPointF(0, 30), top);
    return path;
}

void drawCable(QPainter& p, QPointF c, const QColor& insulation) {
    const QPainterPath path = cablePath(c);
    p.setBrush(Qt::NoBrush);
    p.save();
    p.translate(kShadowDirection * 6);
    for (int i = 3; i >= 1; --i) {
        p.setPen(QPen(withAlpha(Qt::black, 55), kCableWidth + 3 * i, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(path);
    }
    p.restore();
    // A round cable: dark flanks, its own colour, a narrow highlight towards the light. It
    // leaves the boot towards the camera, so its near end is a round cut.
    p.setPen(QPen(shade(insulation, 0.4), kCableWidth, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path);
    p.setPen(QPen(shade(insulation, 0.8), kCableWidth * 0.78, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path);
    p.setPen(QPen(insulation, kCableWidth * 0.5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path);
    p.save();
    p.translate(-kCableWidth * 0.17, -kCableWidth * 0.05);
    p.setPen(QPen(withAlpha(shade(insulation, 2.4), 130), kCableWidth * 0.16, Qt::SolidLine,
                  Qt::RoundCap));
    p.drawPath(path);
    p.restore();
}

void drawPlug(QPainter& p, QPointF c, const QColor& plastic) {
    discShadow(p, c, kPlugRadius, kShadowDirection * 6, 6, 0.75);

    // The plug's round back: a shallow dome with a rounded edge.
    QRadialGradient back(c + kTowardsLight * 12.8, kPlugRadius * 1.6);
    back.setColorAt(0, shade(plastic, 1.6));
    back.setColorAt(0.5, plastic);
    back.setColorAt(1, shade(plastic, 0.4));
    p.setPen(QPen(shade(plastic, 0.3), 0.9));
    p.setBrush(back);
    p.drawEllipse(c, kPlugRadius, kPlugRadius);

    // Grip rings moulded into the back.
    p.setBrush(Qt::NoBrush);
    for (const double r : {kPlugRadius - 4.5, kPlugRadius - 8.0}) {
        p.setPen(QPen(withAlpha(Qt::black, 90), 1.2));
        p.drawEllipse(c, r, r);
        p.setPen(QPen(withAlpha(Qt::white, 35), 0.8));
        p.drawEllipse(c + kTowardsLight, r, r);
    }

    // The strain-relief boot where the cable leaves the plug.
    discShadow(p, c, kBootRadius, kShadowDirection * 2, 2.5, 0.5);
    QRadialGradient boot(c + kTowardsLight * 6.4, kBootRadius * 1.5);
    boot.setColorAt(0, shade(plastic, 1.7));
    boot.setColorAt(0.5, shade(plastic, 0.95));
    boot.setColorAt(1, shade(plastic, 0.45));
    p.setPen(QPen(shade(plastic, 0.35), 0.8));
    p.setBrush(boot);
    p.drawEllipse(c, kBootRadius, kBootRadius);

    drawCable(p, c, plastic);
}

void drawSocketWithLead(QPainter& p, QPointF c, const QColor& collar, bool plugged,
                        const QColor& plug) {
    drawCollar(p, c, collar);
    drawBush(p, c);
    if (plugged)
        drawPlug(p, c, plug);
}

} // namespace

void drawSockets(QPainter& p, const PanelState& state) {
    using namespace socket;
    drawSocketWithLead(p, {kCommonX, kCentreY}, colour::kCollarBlack, state.commonLead,
                       colour::kPlugBlack);
    drawSocketWithLead(p, {kAvoX, kCentreY}, colour::kCollarYellow, state.avoLead,
                       colour::kPlugRed);
    drawSocketWithLead(p, {kAmpere15X, kCentreY}, colour::kCollarRed, state.ampere15Lead,
                       colour::kPlugRed);
    drawSocketWithLead(p, {kAmpere6X, kCentreY}, colour::kCollarRed, state.ampere6Lead,
                       colour::kPlugRed);
}

} // namespace art
