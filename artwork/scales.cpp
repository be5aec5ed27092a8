// Each tick stands on its own ray from the pivot through its tip. The tips are not at one
// distance from the pivot nor on a smooth curve, so only their directions are used: every
// tick of a scale sits at that scale's radius.
#include "scales.h"

#include "paint_kit.h"
#include "palette.h"
#include "scale_layout.h"

#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace art {
namespace {

using scales::ScaleRing;

constexpr double kArcLineWidth = 1.1;
constexpr double kMinorTickWidth = 1.0;
constexpr double kMajorTickWidth = 1.5;
constexpr Lettering kOuterNumbers{11.5, Weight::Regular, 0.9};
constexpr Lettering kInnerNumbers{10, Weight::Regular, 0.86};
constexpr double kNumberGap = 1.5;
constexpr double kSpreadStep = 0.25;
constexpr int kSpreadPasses = 60;
constexpr Lettering kInfinity{14, Weight::Regular};
constexpr Lettering kUnitMark{11.5, Weight::Bold};
constexpr double kTildeWidth = 12;
constexpr double kTildeHeight = 5;
constexpr double kTildeStroke = 1.6;
// Where the end marks stand: degrees past the last tick, and pixels off the arc.
constexpr double kTildePastEnd = 4.5;
constexpr double kTildeLift = 6;
constexpr double kDirectUnitPastEnd = 6.5;
constexpr double kDirectUnitDrop = 6;
constexpr double kUnitPastZero = 7.2;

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

// Numbers stand on their ticks' rays; where two would touch, both slide apart along the arc,
// a step at a time, just far enough to keep a gap.
struct Number {
    QString text;
    Lettering style;
    double swing;     // degrees
    double shift = 0; // pixels along the arc, clockwise
    QPainterPath ink;
};

void placeNumber(Number& n, double radius) {
    const double a = n.swing * std::numbers::pi / 180;
    const QPointF tangent(std::cos(a), std::sin(a));
    n.ink =
        letteringPath(n.text, kPivot + alongSwing(n.swing) * radius + tangent * n.shift, n.style);
}

void spreadNumbers(std::vector<Number>& numbers, double radius) {
    std::ranges::sort(numbers, {}, &Number::swing);
    for (Number& n : numbers)
        placeNumber(n, radius);
    const auto padded = [](const Number& n) {
        return n.ink.boundingRect().adjusted(-kNumberGap, -kNumberGap, kNumberGap, kNumberGap);
    };
    for (int pass = 0; pass < kSpreadPasses; ++pass) {
        bool moved = false;
        for (std::size_t i = 1; i < numbers.size(); ++i) {
            Number& a = numbers[i - 1];
            Number& b = numbers[i];
            if (!padded(a).intersects(b.ink.boundingRect()))
                continue;
            a.shift -= kSpreadStep;
            b.shift += kSpreadStep;
            placeNumber(a, radius);
            placeNumber(b, radius);
            moved = true;
        }
        if (!moved)
            break;
    }
}

void drawRing(QPainter& p, const ScaleRing& ring, const std::vector<Tick>& ticks,
              const Lettering& style) {
    double first = 180;
    double last = -180;
    for (const Tick& t : ticks) {
        first = std::min(first, swingOf(t.direction));
        last = std::max(last, swingOf(t.direction));
    }
    const double r = ring.arcRadius;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour::kInk, kArcLineWidth, Qt::SolidLine, Qt::FlatCap));
    drawArcDegrees(p, kPivot, r, 90 - first, -(last - first));

    std::vector<Number> numbers;
    for (const Tick& t : ticks) {
        const double length = t.major ? ring.majorLength : ring.minorLength;
        const double from = r - ring.side * kArcLineWidth / 2;
        p.setPen(QPen(colour::kInk, t.major ? kMajorTickWidth : kMinorTickWidth, Qt::SolidLine,
                      Qt::FlatCap));
        p.drawLine(kPivot + t.direction * from, kPivot + t.direction * (r + ring.side * length));
        if (!t.label.isEmpty()) {
            const bool infinity = t.label == QStringLiteral("∞");
            numbers.push_back({t.label, infinity ? kInfinity : style, swingOf(t.direction), 0, {}});
        }
    }
    spreadNumbers(numbers, ring.labelRadius);
    for (const Number& n : numbers)
        p.fillPath(n.ink, colour::kInk);
}

// The end marks: a tilde past the alternating scale, V,A past the direct one, and the units
// of the two resistance scales beside their zeros.
void drawEndMarks(QPainter& p, const std::vector<Tick>& ac, const std::vector<Tick>& dc,
                  const std::vector<Tick>& kiloOhm, const std::vector<Tick>& ohm) {
    using namespace scales;
    const auto beyond = [](const Tick& end, double degrees, double radius) {
        return kPivot + alongSwing(swingOf(end.direction) + degrees) * radius;
    };
    p.setPen(QPen(colour::kInk, kTildeStroke, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tildePath(beyond(ac.back(), kTildePastEnd, kAlternating.arcRadius + kTildeLift),
                         kTildeWidth, kTildeHeight));
    drawLettering(p, QStringLiteral("V,A"),
                  beyond(dc.back(), kDirectUnitPastEnd, kDirect.arcRadius - kDirectUnitDrop),
                  kUnitMark, colour::kInk);
    drawLettering(p, QStringLiteral("kΩ"),
                  beyond(kiloOhm.front(), kUnitPastZero, kKiloOhm.labelRadius), kUnitMark,
                  colour::kInk);
    drawLettering(p, QStringLiteral("Ω"), beyond(ohm.front(), -kUnitPastZero, kOhm.labelRadius),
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
    kiloOhm.push_back({unitTowards(fromTwips(trainer::LeftRestTip.x, trainer::LeftRestTip.y)), true,
                       QStringLiteral("∞")});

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
