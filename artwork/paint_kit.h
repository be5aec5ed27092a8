// Drawing helpers shared by every part of the panel: lettering, soft shadows, simple shapes.
#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

namespace art {

// The light falls from the upper left: highlights sit towards it, shadows fall away from it.
inline constexpr QPointF kTowardsLight{-0.55, -0.835};
inline constexpr QPointF kShadowDirection{0.55, 0.835};

enum class Weight { Regular, Bold };

struct Lettering {
    double pixelSize;
    Weight weight = Weight::Regular;
    double stretch = 1.0; // below 1 narrows the letters, as dial printing often is
};

// The outline of a text whose ink is centred on `centre`: across on the ink itself, up and
// down on the height of a capital, so numbers of one row line up.
QPainterPath letteringPath(const QString& text, QPointF centre, const Lettering& style);
void drawLettering(QPainter& p, const QString& text, QPointF centre, const Lettering& style,
                   const QColor& colour);

// A soft shadow of `shape`, cast `offset` away and blurred over `blur` pixels.
void dropShadow(QPainter& p, const QPainterPath& shape, QPointF offset, double blur,
                double opacity);
void discShadow(QPainter& p, QPointF centre, double radius, QPointF offset, double blur,
                double opacity);

// The square a circle about `centre` fits in, as Qt's arc calls want it.
QRectF circleBox(QPointF centre, double radius);
// Strokes an arc with the painter's pen. Angles follow Qt: degrees from three o'clock,
// counter-clockwise.
void drawArcDegrees(QPainter& p, QPointF centre, double radius, double start, double span);

// One smooth wave, `width` across and `height` from crest to trough, to be stroked.
QPainterPath tildePath(QPointF centre, double width, double height);

// A point `radius` away from `centre`, at an angle counted counter-clockwise from the top,
// the way the knobs number their marks.
QPointF polar(QPointF centre, double radius, double degreesFromTop);

// Scales the colour's brightness; above 1 lightens, below 1 darkens.
QColor shade(const QColor& colour, double factor);
QColor withAlpha(QColor colour, int alpha);

} // namespace art
