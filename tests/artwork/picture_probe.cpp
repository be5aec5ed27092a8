// Pixel reads on the written JPEGs, in the large photograph's coordinates.
#include "picture_probe.h"

#include <QDir>
#include <algorithm>
#include <array>
#include <cmath>

namespace probe {
namespace {

// Turns points into pixel reads in two ways. pixelAt takes the one pixel that covers a point, and
// luminanceAt and darkestAlong build on it; meanDifference blends four neighbours through between,
// so a fractional place counts. The loaders give both the same RGB32 format.
constexpr double kStep = 0.2; // pixels between samples along a line

double luminance(QColor c) {
    return 0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue();
}

// Bilinear read at a point in pixel units whose pixel centres sit at half-integers.
std::array<double, 3> between(const QImage& image, QPointF point) {
    // Moves centres onto whole numbers: 10.5 reads pixel 10 alone, while 10.25 becomes 9.75 and
    // takes a quarter of pixel 9 and three quarters of pixel 10.
    const double x = point.x() - 0.5;
    const double y = point.y() - 0.5;
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const double fx = x - x0;
    const double fy = y - y0;
    std::array<double, 3> out{};
    for (int dy = 0; dy <= 1; ++dy) {
        for (int dx = 0; dx <= 1; ++dx) {
            // Past the border the edge pixel repeats, unlike pixelAt, which gives black there.
            const int px = std::clamp(x0 + dx, 0, image.width() - 1);
            const int py = std::clamp(y0 + dy, 0, image.height() - 1);
            const double w = (dx ? fx : 1 - fx) * (dy ? fy : 1 - fy);
            const QRgb c = image.pixel(px, py);
            out[0] += w * qRed(c);
            out[1] += w * qGreen(c);
            out[2] += w * qBlue(c);
        }
    }
    return out;
}

} // namespace

QString photoPath(const QString& file) {
    return QDir(QStringLiteral(ARTWORK_PHOTOS_DIR)).filePath(file);
}

QString dataPath(const QString& file) {
    return QDir(QStringLiteral(ARTWORK_DATA_DIR)).filePath(file);
}

QImage loadPhoto(const QString& file) {
    return QImage(photoPath(file)).convertToFormat(QImage::Format_RGB32);
}

QImage loadData(const QString& file) {
    return QImage(dataPath(file)).convertToFormat(QImage::Format_RGB32);
}

QColor pixelAt(const QImage& image, QPointF origin, QPointF point) {
    const QPointF local = point - origin;
    // floor, not a bare cast: -0.3 must become -1 and fall outside, where a cast would give column
    // 0.
    const int x = static_cast<int>(std::floor(local.x()));
    const int y = static_cast<int>(std::floor(local.y()));
    if (!image.valid(x, y))
        return Qt::black;
    return image.pixelColor(x, y);
}

double luminanceAt(const QImage& image, QPointF origin, QPointF point) {
    return luminance(pixelAt(image, origin, point));
}

double darkestAlong(const QImage& image, QPointF from, QPointF to, double nearer, double farther) {
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    const QPointF unit = d / length;
    const double lo = std::min(nearer, farther);
    // The band may be given in either order. If it starts beyond the end of the line, the loop
    // never runs and 255 is returned.
    const double hi = std::min(std::max(nearer, farther), length);
    double darkest = 255;
    for (double r = lo; r <= hi; r += kStep)
        darkest = std::min(darkest, luminanceAt(image, {0, 0}, from + unit * r));
    return darkest;
}

double meanDifference(const QImage& small, const QImage& large, QPointF place) {
    double sum = 0;
    for (int y = 0; y < small.height(); ++y) {
        for (int x = 0; x < small.width(); ++x) {
            // Compares at the small pixel's centre; at a whole-numbered place the halves cancel
            // and exactly one large pixel is read.
            const auto beneath = between(large, place + QPointF(x + 0.5, y + 0.5));
            const QRgb c = small.pixel(x, y);
            sum += std::abs(qRed(c) - beneath[0]) + std::abs(qGreen(c) - beneath[1]) +
                   std::abs(qBlue(c) - beneath[2]);
        }
    }
    return sum / (3.0 * small.width() * small.height());
}

} // namespace probe
