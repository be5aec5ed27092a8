// Reading the written pictures back: where they are, and what their pixels show at a point
// given in the large photograph's coordinates.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QString>

namespace probe {

QString photoPath(const QString& file); // an embedded photograph
QString dataPath(const QString& file);  // below the data folder, e.g. "jpg/rejim/rod1.jpg"

QImage loadPhoto(const QString& file);
QImage loadData(const QString& file);

// The pixel of `image` that covers `point`, where the image's top-left corner lies at
// `origin`; black outside the image.
QColor pixelAt(const QImage& image, QPointF origin, QPointF point);
double luminanceAt(const QImage& image, QPointF origin, QPointF point);

// The darkest pixel that the line from `from` through `to` passes over between the distances
// `nearer` and `farther` from `from`, but never beyond `to`: 255 when there is none.
double darkestAlong(const QImage& image, QPointF from, QPointF to, double nearer, double farther);

// The mean difference per channel (0..255) between `small` and the part of `large` beneath it
// when its top-left corner lies at `place`, a fractional place read between the pixels.
double meanDifference(const QImage& small, const QImage& large, QPointF place);

} // namespace probe
