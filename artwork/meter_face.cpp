// The dial is recessed behind glass: the frame casts a soft shadow on its upper and left
// edges, and the glass adds a faint sheen. Both stay light enough that every tick stays dark.
#include "meter_face.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "paint_kit.h"
#include "palette.h"
#include "panel_geometry.h"
#include "scale_layout.h"

namespace art {
namespace {

using namespace window;

constexpr double kMirrorHalfSpan = 46.5; // degrees each side of upright
constexpr double kRecessWidth = 2.2;     // the dark gap between the glass and the frame
constexpr double kFrameShadowBlur = 5;
constexpr double kInnerShadowDepth = 11;
constexpr int kInnerShadowAlpha = 70;

constexpr double kSymbolPixels = 10;
constexpr QPointF kClassSymbolsCentre{70, 382};
constexpr QPointF kPositionSymbolCentre{402, 382};

QPainterPath facePath() {
    QPainterPath path;
    path.addRoundedRect(kFace, kFaceCornerRadius, kFaceCornerRadius);
    return path;
}

QPainterPath frameShape() {
    QPainterPath path;
    path.addRoundedRect(kFrame, kFrameCornerRadius, kFrameCornerRadius);
    return path;
}

// The band between two radii about the pivot, `halfSpan` degrees each side of upright.
QPainterPath annularBand(double inner, double outer, double halfSpan) {
    const auto box = [](double r) { return QRectF(kPivot - QPointF(r, r), QSizeF(2 * r, 2 * r)); };
    const double start = 90 + halfSpan; // Qt counts from three o'clock, counter-clockwise
    QPainterPath path;
    path.arcMoveTo(box(outer), start);
    path.arcTo(box(outer), start, -2 * halfSpan);
    path.arcTo(box(inner), 90 - halfSpan, 2 * halfSpan);
    path.closeSubpath();
    return path;
}

void drawMirrorBand(QPainter& p) {
    const QPainterPath band = annularBand(scales::kMirrorInner, scales::kMirrorOuter, kMirrorHalfSpan);
    const double inner = scales::kMirrorInner / scales::kMirrorOuter;
    QRadialGradient depth(kPivot, scales::kMirrorOuter);
    depth.setColorAt(inner, colour::kMirrorDark);
    depth.setColorAt(inner + (1 - inner) * 0.35, colour::kMirrorLight);
    depth.setColorAt(inner + (1 - inner) * 0.7, shade(colour::kMirrorLight, 0.86));
    depth.setColorAt(1, shade(colour::kMirrorDark, 0.9));
    p.fillPath(band, depth);

    // The room's light slides along the mirror: brighter to the upper left.
    QConicalGradient glint(kPivot, 90);
    glint.setColorAt(0, withAlpha(Qt::white, 0));
    glint.setColorAt(0.06, withAlpha(Qt::white, 90));
    glint.setColorAt(0.13, withAlpha(Qt::white, 0));
    glint.setColorAt(0.9, withAlpha(Qt::black, 0));
    glint.setColorAt(0.95, withAlpha(Qt::black, 35));
    glint.setColorAt(1, withAlpha(Qt::white, 0));
    p.fillPath(band, glint);

    p.setPen(QPen(withAlpha(colour::kInk, 200), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(band);
}

void drawClassSymbols(QPainter& p) {
    // Accuracy classes: alternating 4,0 and direct 2,5.
    const Lettering small{kSymbolPixels};
    const QPointF c = kClassSymbolsCentre;
    p.setPen(QPen(colour::kInk, 1.1, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tildePath(c + QPointF(-30, 0), 9, 4));
    drawLettering(p, QStringLiteral("4,0"), c + QPointF(-14, 0), small, colour::kInk);
    p.drawLine(c + QPointF(6, 0), c + QPointF(14, 0));
    drawLettering(p, QStringLiteral("2,5"), c + QPointF(27, 0), small, colour::kInk);
}

void drawPositionSymbols(QPainter& p) {
    // Working position horizontal, and the five-pointed star of the insulation test.
    const QPointF c = kPositionSymbolCentre;
    p.setPen(QPen(colour::kInk, 1.1));
    p.setBrush(Qt::NoBrush);
    const QPointF base = c + QPointF(-24, 4);
    p.drawLine(base, base + QPointF(0, -8));
    p.drawLine(base + QPointF(0, -8), base + QPointF(12, -8));
    p.drawLine(base + QPointF(12, -8), base + QPointF(12, 0));

    QPainterPath star;
    const QPointF sc = c + QPointF(12, -1);
    constexpr int kPoints = 5;
    constexpr double kOuter = 8.5;
    constexpr double kInner = 3.6;
    for (int i = 0; i < 2 * kPoints; ++i) {
        const QPointF v = polar(sc, i % 2 ? kInner : kOuter, 36.0 * i);
        i == 0 ? star.moveTo(v) : star.lineTo(v);
    }
    star.closeSubpath();
    p.drawPath(star);
    drawLettering(p, QStringLiteral("2"), sc + QPointF(0, 0.5), {6.5, Weight::Bold}, colour::kInk);
}

} // namespace

void drawMeterWindow(QPainter& p) {
    dropShadow(p, frameShape(), kShadowDirection * 2.5, kFrameShadowBlur, 0.55);

    QLinearGradient frame(kFrame.topLeft(), kFrame.bottomLeft());
    frame.setColorAt(0, shade(colour::kFrame, 1.25));
    frame.setColorAt(1, shade(colour::kFrame, 0.8));
    p.setPen(QPen(withAlpha(Qt::white, 28), 1));
    p.setBrush(frame);
    p.drawPath(frameShape());

    // The gap between glass and frame, then the dial.
    QPainterPath recess;
    recess.addRoundedRect(kFace.adjusted(-kRecessWidth, -kRecessWidth, kRecessWidth, kRecessWidth),
                          kFaceCornerRadius + kRecessWidth, kFaceCornerRadius + kRecessWidth);
    p.fillPath(recess, QColor(8, 8, 8));

    QLinearGradient dial(kFace.topLeft(), kFace.bottomRight());
    dial.setColorAt(0, shade(colour::kFace, 1.01));
    dial.setColorAt(1, shade(colour::kFace, 0.96));
    p.fillPath(facePath(), dial);

    drawMirrorBand(p);
}

void drawDialSymbols(QPainter& p) {
    drawClassSymbols(p);
    drawPositionSymbols(p);
}

void drawMeterHub(QPainter& p) {
    QPainterPath half;
    const QRectF box(kHubCentre - QPointF(kHubRadius, kHubRadius),
                     QSizeF(2 * kHubRadius, 2 * kHubRadius));
    half.moveTo(kHubCentre + QPointF(kHubRadius, 0));
    half.arcTo(box, 0, 180);
    half.closeSubpath();

    p.save();
    p.setClipPath(facePath());
    dropShadow(p, half, kShadowDirection * 1.5, 3, 0.35);
    QRadialGradient body(kHubCentre + QPointF(-8, -12), kHubRadius * 1.4);
    body.setColorAt(0, QColor(70, 70, 72));
    body.setColorAt(0.45, colour::kKnob);
    body.setColorAt(1, QColor(8, 8, 8));
    p.fillPath(half, body);
    p.restore();
}

void drawMeterGlass(QPainter& p) {
    p.save();
    p.setClipPath(facePath());

    // The frame overhangs the dial a little and shades its upper and left edges.
    QLinearGradient top(QPointF(0, kFaceTop), QPointF(0, kFaceTop + kInnerShadowDepth));
    top.setColorAt(0, withAlpha(Qt::black, kInnerShadowAlpha));
    top.setColorAt(1, withAlpha(Qt::black, 0));
    p.fillRect(kFace, top);
    QLinearGradient left(QPointF(kFaceLeft, 0), QPointF(kFaceLeft + kInnerShadowDepth, 0));
    left.setColorAt(0, withAlpha(Qt::black, kInnerShadowAlpha * 2 / 3));
    left.setColorAt(1, withAlpha(Qt::black, 0));
    p.fillRect(kFace, left);

    // A broad, faint reflection across the glass.
    QLinearGradient sheen(kFace.topLeft(), kFace.bottomRight());
    sheen.setColorAt(0.0, withAlpha(Qt::white, 0));
    sheen.setColorAt(0.18, withAlpha(Qt::white, 26));
    sheen.setColorAt(0.34, withAlpha(Qt::white, 0));
    sheen.setColorAt(1.0, withAlpha(Qt::white, 0));
    p.fillRect(kFace, sheen);
    p.restore();
}

} // namespace art
