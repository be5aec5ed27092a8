// Lettering is drawn as outlines, never hinted to the pixel grid, so a text looks the same in
// the large photograph and in every picture cut out of it at a fractional place.
#include "paint_kit.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QRadialGradient>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace art {
namespace {

// Outlines are made at a large size and scaled down, so any size keeps its fraction.
constexpr int kReferencePixels = 100;
constexpr int kShadowSteps = 8;

QFont referenceFont(Weight weight) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(kReferencePixels);
    font.setWeight(weight == Weight::Bold ? QFont::Bold : QFont::Normal);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace

// The text is first laid with its baseline at y = 0, capitals reaching up to -capHeight. The
// transform calls act on the points in reverse order: the outline is centred on the origin, then
// scaled, then moved to `centre`. At pixelSize 17 the scale is 0.17, and `stretch` alters the
// width alone.
QPainterPath letteringPath(const QString& text, QPointF centre, const Lettering& style) {
    const QFont font = referenceFont(style.weight);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const double capHeight = QFontMetricsF(font).capHeight();
    const double scale = style.pixelSize / kReferencePixels;
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.scale(scale * style.stretch, scale);
    t.translate(-path.boundingRect().center().x(), capHeight / 2);
    return t.map(path);
}

void drawLettering(QPainter& p, const QString& text, QPointF centre, const Lettering& style,
                   const QColor& colour) {
    p.fillPath(letteringPath(text, centre, style), colour);
}

void dropShadow(QPainter& p, const QPainterPath& shape, QPointF offset, double blur,
                double opacity) {
    // Rings of growing width, each faint: where they overlap the shadow darkens towards the
    // shape, which reads as a soft penumbra.
    p.save();
    p.translate(offset);
    const QColor step = withAlpha(Qt::black, static_cast<int>(255 * opacity / kShadowSteps));
    // Half of each stroke lies outside the shape, so the widest ring reaches exactly `blur` pixels
    // out. With opacity 0.75 each ring has alpha 23; one covers the outermost fringe and all eight
    // overlap at the edge. The rings also darken the inside of the edge, so the shape itself is to
    // be painted on top afterwards.
    for (int i = kShadowSteps; i >= 1; --i) {
        QPen pen(step, 2 * blur * i / kShadowSteps);
        pen.setJoinStyle(Qt::RoundJoin);
        p.strokePath(shape, pen);
    }
    p.fillPath(shape, withAlpha(Qt::black, static_cast<int>(255 * opacity)));
    p.restore();
}

// One gradient does the work of dropShadow's rings: full darkness up to radius - blur, then a fade
// to nothing at radius + blur. For radius 50 and blur 10 the fade starts at 40 / 60, about 0.67.
// Unlike dropShadow, it leaves the painter with no pen and the gradient as brush, so callers set
// their own next.
void discShadow(QPainter& p, QPointF centre, double radius, QPointF offset, double blur,
                double opacity) {
    const QPointF c = centre + offset;
    const double outer = radius + blur;
    QRadialGradient g(c, outer);
    const QColor dark = withAlpha(Qt::black, static_cast<int>(255 * opacity));
    g.setColorAt(0, dark);
    // A blur wider than the radius would give a negative stop, outside the 0..1 a gradient
    // accepts.
    g.setColorAt(std::max(0.0, (radius - blur) / outer), dark);
    g.setColorAt(1, withAlpha(Qt::black, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, outer, outer);
}

QRectF circleBox(QPointF centre, double radius) {
    return {centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)};
}

void drawArcDegrees(QPainter& p, QPointF centre, double radius, double start, double span) {
    QPainterPath arc;
    // Without this move, arcTo would join the arc to the path's origin with a straight line.
    arc.arcMoveTo(circleBox(centre, radius), start);
    arc.arcTo(circleBox(centre, radius), start, span);
    p.strokePath(arc, p.pen());
}

QPainterPath tildePath(QPointF centre, double width, double height) {
    const double w = width / 2;
    const double h = height / 2;
    QPainterPath path(centre + QPointF(-w, h * 0.4));
    // The control points on either side of the middle mirror each other through `centre`, so the
    // two halves meet there without a kink.
    path.cubicTo(centre + QPointF(-w * 0.55, -h * 1.4), centre + QPointF(-w * 0.1, -h * 0.6),
                 centre);
    path.cubicTo(centre + QPointF(w * 0.1, h * 0.6), centre + QPointF(w * 0.55, h * 1.4),
                 centre + QPointF(w, -h * 0.4));
    return path;
}

QPointF polar(QPointF centre, double radius, double degreesFromTop) {
    const double a = degreesFromTop * std::numbers::pi / 180;
    // Both signs are negative because screen y points down and the angle runs counter-clockwise: 0
    // degrees gives a point straight above, 90 one to the left. Add 90 to turn such an angle into
    // one for drawArcDegrees.
    return centre + QPointF(-radius * std::sin(a), -radius * std::cos(a));
}

QColor shade(const QColor& colour, double factor) {
    const auto scaled = [factor](int c) {
        // Channels are capped one by one, so strong lightening can shift the hue: 200 and 100
        // times 1.5 become 255 and 150.
        return std::clamp(static_cast<int>(std::lround(c * factor)), 0, 255);
    };
    return QColor(scaled(colour.red()), scaled(colour.green()), scaled(colour.blue()),
                  colour.alpha());
}

QColor withAlpha(QColor colour, int alpha) {
    colour.setAlpha(std::clamp(alpha, 0, 255));
    return colour;
}

} // namespace art
