// Drawing the needle line and repainting only where it was and where it is.
#include "needle_line.h"

#include "instrument.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {
constexpr double kPixelsPerTwip = 1.0 / trainer::kTwipsPerPixel;

constexpr double kLimit = 1e6; // pixels; far beyond any picture

QPointF toPixels(float x, float y) {
    return {x * kPixelsPerTwip, y * kPixelsPerTwip};
}

// The part of segment a-b inside `box` (Liang-Barsky), or nothing. The tuning tools can put
// the tip anywhere in the single range, where the rasteriser must not be asked to go.
std::optional<QLineF> clipped(QPointF a, QPointF b, const QRectF& box) {
    double t0 = 0, t1 = 1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {a.x() - box.left(), box.right() - a.x(), a.y() - box.top(),
                        box.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return std::nullopt;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return std::nullopt;
    }
    return QLineF(a + t0 * (b - a), a + t1 * (b - a));
}
} // namespace

NeedleLine::NeedleLine(QWidget* container)
    : QObject(container) {}

void NeedleLine::paint(QPainter& painter) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, kWidthPixels, Qt::SolidLine, Qt::RoundCap));
    const QRectF reach(-kLimit, -kLimit, 2 * kLimit, 2 * kLimit);
    if (const auto line = clipped(toPixels(x1_, y1_), toPixels(x2_, y2_), reach))
        painter.drawLine(*line);
    painter.restore();
}

QRect NeedleLine::pixelBounds() const {
    // The container's contents start where its picture does, inside any border.
    QPoint origin;
    if (const auto* container = qobject_cast<const QWidget*>(parent()))
        origin = container->contentsRect().topLeft();
    const QRectF line = QRectF(toPixels(x1_, y1_), toPixels(x2_, y2_)).normalized();
    // Room for the pen's width and the antialiased fringe. A tip far outside the picture
    // gives a huge rectangle; clamp it so the integer conversion stays defined.
    const auto clamp = [](double v) {
        return std::clamp(v, -kLimit, kLimit);
    };
    const QRectF safe(QPointF(clamp(line.left()), clamp(line.top())),
                      QPointF(clamp(line.right()), clamp(line.bottom())));
    return safe.toAlignedRect()
        .adjusted(-kWidthPixels - 1, -kWidthPixels - 1, kWidthPixels + 1, kWidthPixels + 1)
        .translated(origin);
}

void NeedleLine::move(float& coordinate, float value) {
    if (coordinate == value && !std::isnan(value))
        return;
    auto* container = qobject_cast<QWidget*>(parent());
    const QRect before = pixelBounds();
    coordinate = value;
    if (container) {
        container->update(before);
        container->update(pixelBounds());
    }
    emit changed();
}
