// Each tick stands on its own ray from the pivot through its tip. The tips are not at one
// distance from the pivot nor on a smooth curve, so only their directions are used: every
// tick of a scale sits at that scale's radius.
#include "scales.h"

#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "paint_kit.h"
#include "palette.h"
#include "scale_layout.h"

namespace art {
namespace {

using scales::ScaleRing;

constexpr double kArcLineWidth = 1.1;
constexpr double kMinorTickWidth = 1.0;
constexpr double kMajorTickWidth = 1.5;
constexpr Lettering kOuterNumbers{11.5, Weight::Regular, 0.9};
constexpr Lettering kInnerNumbers{10.5, Weight::Regular, 0.9};
constexpr Lettering kInfinity{14, Weight::Regular};
constexpr Lettering kUnitMark{11.5, Weight::Bold};
constexpr double kTildeWidth = 12;
constexpr double kTildeHeight = 5;

struct Tick {
    QPointF direction; // unit vector from the pivot
    bool major = false;
    QString label;
};

QPointF unitTowards(QPointF tip) {
    const QPointF d = tip - kPivot;
    return d / std::hypot(d.x(), d.y());
}

// Degrees clockwise from upright, the way the needle swings.
double swingOf(QPointF direction) {
    return std::atan2(direction.x(), -direction.y()) * 180 / std::numbers::pi;
}

QPointF alongSwing(double degrees) {
    const double a = degrees * std::numbers::pi / 180;
    return {std::sin(a), -std::cos(a)};
}

QString numberText(double value) {
    return QString::number(value, 'g', 3).replace(QLatin1Char('.'), QLatin1Char(','));
}

// The linear scales: a tick at every division, a number at the chosen ones.
std::vector<Tick> linearTicks(const trainer::ScaleTables& tables, const ScaleRing& ring,
                              const std::vector<int>& numbered) {
    std::vector<Tick> ticks;
    for (int k = 0; k <= ring.lastPoint; ++k) {
        const bool major = std::ranges::find(numbered, k) != numbered.end();
        ticks.push_back({unitTowards(scales::tipPixels(tables, ring.column, k)), major,
                         major ? QString::number(k) : QString()});
    }
    return ticks;
}

// The resistance scales: a tick at every mark of the table, a number at the chosen values.
std::vector<Tick> resistanceTicks(const trainer::ScaleTables& tables, const ScaleRing& ring,
                                  const std::array<float, trainer::kTableSize>& marks,
                                  const std::vector<float>& numbered) {
    std::vector<Tick> ticks;
    for (int k = 0; k <= ring.lastPoint; ++k) {
        const bool major = std::ranges::find(numbered, marks.at(k)) != numbered.end();
        ticks.push_back({unitTowards(scales::tipPixels(tables, ring.column, k)), major,
                         major ? numberText(marks.at(k)) : QString()});
    }
    return ticks;
}

void drawRing(QPainter& p, const ScaleRing& ring, const std::vector<Tick>& ticks,
              const Lettering& numbers) {
    double first = 180;
    double last = -180;
    for (const Tick& t : ticks) {
        first = std::min(first, swingOf(t.direction));
        last = std::max(last, swingOf(t.direction));
    }
    const double r = ring.arcRadius;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour::kInk, kArcLineWidth, Qt::SolidLine, Qt::FlatCap));
    p.drawArc(QRectF(kPivot - QPointF(r, r), QSizeF(2 * r, 2 * r)), qRound((90 - first) * 16),
              qRound(-(last - first) * 16));

    for (const Tick& t : ticks) {
        const double length = t.major ? ring.majorLength : ring.minorLength;
        const double from = r - ring.side * kArcLineWidth / 2;
        p.setPen(QPen(colour::kInk, t.major ? kMajorTickWidth : kMinorTickWidth, Qt::SolidLine,
                      Qt::FlatCap));
        p.drawLine(kPivot + t.direction * from, kPivot + t.direction * (r + ring.side * length));
        if (!t.label.isEmpty()) {
            const bool infinity = t.label == QStringLiteral("∞");
            drawLettering(p, t.label, kPivot + t.direction * ring.labelRadius,
                          infinity ? kInfinity : numbers, colour::kInk);
        }
    }
}

// The end marks: a tilde past the alternating scale, V,A past the direct one, and the units
// of the two resistance scales beside their zeros.
void drawEndMarks(QPainter& p, const std::vector<Tick>& ac, const std::vector<Tick>& dc,
                  const std::vector<Tick>& kiloOhm, const std::vector<Tick>& ohm) {
    using namespace scales;
    const QPointF tildeAt =
        kPivot + alongSwing(swingOf(ac.back().direction) + 4.5) * (kAlternating.arcRadius + 6);
    p.setPen(QPen(colour::kInk, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tildePath(tildeAt, kTildeWidth, kTildeHeight));

    drawLettering(p, QStringLiteral("V,A"),
                  kPivot + alongSwing(swingOf(dc.back().direction) + 6.5) * (kDirect.arcRadius - 6),
                  kUnitMark, colour::kInk);
    drawLettering(p, QStringLiteral("kΩ"),
                  kPivot + alongSwing(swingOf(kiloOhm.front().direction) + 7.5) * kKiloOhm.labelRadius,
                  kUnitMark, colour::kInk);
    drawLettering(p, QStringLiteral("Ω"),
                  kPivot + alongSwing(swingOf(ohm.front().direction) - 7) * kOhm.labelRadius,
                  kUnitMark, colour::kInk);
}

} // namespace

void drawScales(QPainter& p, const trainer::ScaleTables& tables) {
    using namespace scales;
    const auto ac = linearTicks(tables, kAlternating, {0, 3, 5, 10, 15, 20, 25, 30});
    const auto dc = linearTicks(tables, kDirect, {0, 5, 10, 15, 20, 25, 30});

    auto kiloOhm = resistanceTicks(tables, kKiloOhm, tables.KiloOhmMarks,
                                   {0, 0.1f, 0.2f, 0.3f, 0.5f, 1, 2, 3, 5, 10});
    // Infinity is where the needle rests, at the left end of the scales.
    kiloOhm.push_back({unitTowards(fromTwips(trainer::LeftRestTip.x, trainer::LeftRestTip.y)),
                       true, QStringLiteral("∞")});

    auto ohm = resistanceTicks(tables, kOhm, tables.OhmMarks, {0, 1, 2, 3, 5, 10, 20, 50, 100});
    // Infinity is full deflection, the right end of the direct scale.
    ohm.push_back({unitTowards(tipPixels(tables, kDirect.column, trainer::kLinearDivisions)), true,
                   QStringLiteral("∞")});

    drawRing(p, kAlternating, ac, kOuterNumbers);
    drawRing(p, kDirect, dc, kOuterNumbers);
    drawRing(p, kKiloOhm, kiloOhm, kInnerNumbers);
    drawRing(p, kOhm, ohm, kInnerNumbers);
    drawEndMarks(p, ac, dc, kiloOhm, ohm);
}

} // namespace art
