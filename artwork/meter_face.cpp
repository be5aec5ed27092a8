// The dial is recessed behind glass: the frame casts a soft shadow on its upper and left
// edges, and the glass adds a faint sheen. Both stay light enough that every tick stays dark.
#include "meter_face.h"

#include "paint_kit.h"
#include "palette.h"
#include "panel_geometry.h"
#include "scale_layout.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace art {
namespace {

using namespace window;

constexpr double kMirrorHalfSpan = 46.5; // degrees each side of upright
constexpr double kRecessWidth = 1.6;     // the dark gap between the glass and the frame
constexpr double kChamfer = 5;           // the sloping wall of the frame's opening
constexpr double kFrameShadowBlur = 5;
constexpr double kInnerShadowDepth = 11;
constexpr int kInnerShadowAlpha = 70;
const QColor kFrameFoot = shade(colour::kFrame, 0.75); // the frame's lower edge, in shade

// The hub cover is a shallow moulded dome standing a little proud of the dial. The needle runs
// over nearly all of it, from one rest tip to the other, and must vanish under it there, so its
// top is as black as the needle; the dome shows only in its rim and the shadow it casts.
constexpr double kHubLift = 2;
constexpr double kHubShadowBlur = 4;
constexpr double kHubShadowOpacity = 0.35;
// All but as dark as the needle: JPEG's ringing off the rim and the bright dial beside it lifts
// the pixels near the rim by up to about ten levels more, and the needle must not show there.
constexpr QColor kHubTop{2, 2, 2};
// Across the cover, as fractions of its radius. The top reaches past the rim's inner edge by
// the distance from a point to the far corner of its pixel: a pixel that a needle inside the
// rim touches must be black as a whole. The light is brightest on the rim's shoulder; its foot
// turns away into shade, which parts the lit side from the light dial.
constexpr double kRimBlackTo =
    (window::kHubRadius - window::kHubRimWidth + 0.8) / window::kHubRadius;
constexpr double kRimShoulder = (window::kHubRadius - 1.7) / window::kHubRadius;
constexpr double kRimFoot = (window::kHubRadius - 0.7) / window::kHubRadius;
constexpr int kRimFootShade = 230;
constexpr double kRimLitSpread = 0.15; // of a full turn, each side of the light
constexpr double kGlintSpread = 0.08;
constexpr double kGlintWidth = 1.0;
constexpr int kGlintAlpha = 160;

QPainterPath facePath() {
    QPainterPath path;
    path.addRoundedRect(kFace, kFaceCornerRadius, kFaceCornerRadius);
    return path;
}

// The hub's outline: the upper half of a disc about the centre of the face's lower edge.
QPainterPath halfDisc(double radius) {
    QPainterPath path;
    path.moveTo(kHubCentre + QPointF(radius, 0));
    path.arcTo(circleBox(kHubCentre, radius), 0, 180);
    path.closeSubpath();
    return path;
}

QPainterPath frameShape() {
    QPainterPath path;
    path.addRoundedRect(kFrame, kFrameCornerRadius, kFrameCornerRadius);
    return path;
}

// The band between two radii about the pivot, `halfSpan` degrees each side of upright.
QPainterPath annularBand(double inner, double outer, double halfSpan) {
    const auto box = [](double r) {
        return circleBox(kPivot, r);
    };
    const double start = 90 + halfSpan; // Qt counts from three o'clock, counter-clockwise
    QPainterPath path;
    path.arcMoveTo(box(outer), start);
    path.arcTo(box(outer), start, -2 * halfSpan);
    path.arcTo(box(inner), 90 - halfSpan, 2 * halfSpan);
    path.closeSubpath();
    return path;
}

void drawMirrorBand(QPainter& p) {
    // A flat strip of mirror: it shows the dim room, brighter where the window light falls.
    const QPainterPath band =
        annularBand(scales::kMirrorInner, scales::kMirrorOuter, kMirrorHalfSpan);
    QConicalGradient room(kPivot, 90 + kMirrorHalfSpan);
    room.setColorAt(0.0, shade(colour::kMirrorLight, 0.92));
    room.setColorAt(0.04, colour::kMirrorLight);
    room.setColorAt(0.1, shade(colour::kMirrorLight, 0.97));
    room.setColorAt(0.17, colour::kMirrorDark);
    room.setColorAt(0.23, shade(colour::kMirrorLight, 0.9));
    room.setColorAt(0.27, shade(colour::kMirrorLight, 0.86));
    room.setColorAt(1.0, shade(colour::kMirrorLight, 0.86));
    p.fillPath(band, room);

    // The bevelled edges of the glass strip.
    const auto edge = [&](double r, const QColor& c) {
        p.setPen(QPen(c, 0.9));
        p.setBrush(Qt::NoBrush);
        drawArcDegrees(p, kPivot, r, 90 - kMirrorHalfSpan, 2 * kMirrorHalfSpan);
    };
    edge(scales::kMirrorOuter - 0.9, withAlpha(Qt::white, 120));
    edge(scales::kMirrorInner + 0.9, withAlpha(Qt::black, 60));
    p.setPen(QPen(withAlpha(colour::kInk, 170), 0.8));
    p.drawPath(band);
}

} // namespace

void drawMeterWindow(QPainter& p) {
    dropShadow(p, frameShape(), kShadowDirection * 2.5, kFrameShadowBlur, 0.55);

    QLinearGradient frame(kFrame.topLeft(), kFrame.bottomLeft());
    frame.setColorAt(0, shade(colour::kFrame, 1.3));
    frame.setColorAt(0.15, colour::kFrame);
    frame.setColorAt(1, kFrameFoot);
    p.setPen(Qt::NoPen);
    p.setBrush(frame);
    p.drawPath(frameShape());
    // The moulding's rounded outer edge: lit along the top, dark along the bottom.
    QLinearGradient edge(kFrame.topLeft(), kFrame.bottomLeft());
    edge.setColorAt(0, withAlpha(Qt::white, 70));
    edge.setColorAt(0.2, withAlpha(Qt::white, 18));
    edge.setColorAt(0.8, withAlpha(Qt::black, 0));
    edge.setColorAt(1, withAlpha(Qt::black, 40));
    p.strokePath(frameShape(), QPen(QBrush(edge), 1.4));

    // The opening's chamfer: its upper wall faces down, into shade; its lower wall catches a
    // little light. Below the dial everything stays soft: the zero-adjust picture is cut out
    // there at a third of a pixel, and a crisp line would show where it is snapped.
    const QRectF opening = kFace.adjusted(-kChamfer, -kChamfer, kChamfer, kChamfer);
    QPainterPath chamfer;
    chamfer.addRoundedRect(opening, kFaceCornerRadius + kChamfer, kFaceCornerRadius + kChamfer);
    QLinearGradient wall(opening.topLeft(), opening.bottomLeft());
    wall.setColorAt(0, QColor(6, 6, 6));
    wall.setColorAt(0.5, QColor(18, 18, 19));
    wall.setColorAt(1, kFrameFoot);
    p.fillPath(chamfer, wall);

    // The gap between glass and frame, then the dial.
    QPainterPath recess;
    recess.addRoundedRect(kFace.adjusted(-kRecessWidth, -kRecessWidth, kRecessWidth, kRecessWidth),
                          kFaceCornerRadius + kRecessWidth, kFaceCornerRadius + kRecessWidth);
    QLinearGradient gap(kFace.topLeft(), kFace.bottomLeft());
    gap.setColorAt(0, QColor(8, 8, 8));
    gap.setColorAt(0.85, QColor(10, 10, 10));
    gap.setColorAt(1, kFrameFoot);
    p.fillPath(recess, gap);

    QLinearGradient dial(kFace.topLeft(), kFace.bottomRight());
    dial.setColorAt(0, shade(colour::kFace, 1.01));
    dial.setColorAt(1, shade(colour::kFace, 0.96));
    p.fillPath(facePath(), dial);

    drawMirrorBand(p);
}

void drawMeterHub(QPainter& p) {
    p.save();
    p.setClipPath(facePath());
    const QPainterPath cover = halfDisc(kHubRadius);
    dropShadow(p, cover, kShadowDirection * kHubLift, kHubShadowBlur, kHubShadowOpacity);

    // The light the rim catches round its arc: strongest towards the lamp, less round towards
    // the left foot, which still faces it, and least on the far shoulder and foot.
    const double lit = std::atan2(-kTowardsLight.y(), kTowardsLight.x()) / (2 * std::numbers::pi);
    QConicalGradient rimLight(kHubCentre, 0);
    rimLight.setColorAt(0, QColor(14, 14, 15));
    rimLight.setColorAt(0.1, QColor(34, 34, 36));
    rimLight.setColorAt(lit - kRimLitSpread, QColor(60, 60, 63));
    rimLight.setColorAt(lit, QColor(175, 175, 179));
    rimLight.setColorAt(lit + kRimLitSpread, QColor(60, 60, 63));
    rimLight.setColorAt(0.5, QColor(40, 40, 42));
    rimLight.setColorAt(1, QColor(14, 14, 15));
    p.fillPath(cover, rimLight);

    // The cover's cross-section, laid over that light; the rim eases into it.
    QRadialGradient section(kHubCentre, kHubRadius);
    section.setColorAt(0, kHubTop);
    section.setColorAt(kRimBlackTo, kHubTop);
    section.setColorAt((kRimBlackTo + kRimShoulder) / 2, withAlpha(kHubTop, 150));
    section.setColorAt(kRimShoulder, withAlpha(kHubTop, 0));
    section.setColorAt(kRimFoot, withAlpha(Qt::black, kRimFootShade));
    section.setColorAt(1, withAlpha(Qt::black, kRimFootShade));
    p.fillPath(cover, section);

    // The glint where the rim faces the lamp squarely.
    QConicalGradient glint(kHubCentre, 0);
    glint.setColorAt(0, withAlpha(Qt::white, 0));
    glint.setColorAt(lit - kGlintSpread, withAlpha(Qt::white, 0));
    glint.setColorAt(lit, withAlpha(Qt::white, kGlintAlpha));
    glint.setColorAt(lit + kGlintSpread, withAlpha(Qt::white, 0));
    glint.setColorAt(1, withAlpha(Qt::white, 0));
    p.setPen(QPen(QBrush(glint), kGlintWidth));
    p.setBrush(Qt::NoBrush);
    drawArcDegrees(p, kHubCentre, kHubRadius * kRimShoulder, 0, 180);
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

    // The window of the room, reflected faintly in the glass: a broad soft band and a narrow
    // one beside it.
    QLinearGradient sheen(kFace.topLeft(), kFace.bottomRight());
    sheen.setColorAt(0.0, withAlpha(Qt::white, 0));
    sheen.setColorAt(0.16, withAlpha(Qt::white, 30));
    sheen.setColorAt(0.3, withAlpha(Qt::white, 6));
    sheen.setColorAt(0.36, withAlpha(Qt::white, 22));
    sheen.setColorAt(0.4, withAlpha(Qt::white, 0));
    sheen.setColorAt(1.0, withAlpha(Qt::white, 0));
    p.fillRect(kFace, sheen);
    p.restore();
}

} // namespace art
