// The range knob. Its legends stand upright round it, each pushed out just far enough to keep
// one gap to the knob whatever its width, and the groups sit in coloured frames whose heading
// stands just outside it.
#include "instrument.h"
#include "knob.h"
#include "paint_kit.h"
#include "palette.h"
#include "panel_geometry.h"
#include "switches.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace art {
namespace {

using knobs::kRangeCentre;

constexpr double kLegendInner = 108; // every legend keeps this distance from the centre
constexpr double kDotRadius = 91;
constexpr double kDotSize = 1.9;
constexpr double kFramePad = 5.5;     // between a legend and its frame
constexpr double kFrameHalfGap = 2.2; // degrees left between neighbouring frames
constexpr double kFrameLine = 1.5;
constexpr double kHeadingPad = 3;

constexpr Lettering kLegend{12.5, Weight::Bold, 0.88};
constexpr Lettering kOffLegend{11, Weight::Bold, 0.92};
constexpr Lettering kSmallLegend{10.5, Weight::Bold, 0.9};
constexpr Lettering kHeading{13, Weight::Bold, 0.95};
constexpr double kExtraShift = 5; // the 6 and 15 over the 3, nudged clear of the frame
constexpr double kExtraSpacing = 16;

constexpr KnobStyle kKnob{75, 142, 31, knobs::kRangePointerFrom, knobs::kRangePointerTo, 90};

struct Legend {
    QString text;
    QColor colour;
};

struct Group {
    int first;
    int last;
    QColor colour;
    QString unit; // printed after the sign in the heading
    bool acDc;    // the heading starts with the sign for both kinds of current
};

Legend legendOf(int mark) {
    using namespace colour;
    static const std::vector<Legend> legends = {
        {QStringLiteral("ВЫКЛ"), kLegendBlue},   {QStringLiteral("600"), kLegendYellow},
        {QStringLiteral("300"), kLegendYellow},  {QStringLiteral("150"), kLegendYellow},
        {QStringLiteral("30"), kLegendYellow},   {QStringLiteral("15"), kLegendYellow},
        {QStringLiteral("6"), kLegendYellow},    {QStringLiteral("3"), kLegendYellow},
        {QStringLiteral("1,5"), kLegendYellow},  {QStringLiteral("0,3"), kLegendYellow},
        {QStringLiteral("75mV"), kLegendYellow}, {QStringLiteral("Ω"), kLegendBlue},
        {QStringLiteral("×1"), kLegendBlue},     {QStringLiteral("×10"), kLegendBlue},
        {QStringLiteral("6"), kLegendRed},       {QStringLiteral("30"), kLegendRed},
        {QStringLiteral("0,3"), kLegendRed},     {QStringLiteral("0,6"), kLegendRed},
        {QStringLiteral("1,5"), kLegendRed},     {QStringLiteral("3"), kLegendRed},
    };
    return legends.at(mark);
}

const std::vector<Group>& groups() {
    using namespace colour;
    static const std::vector<Group> all = {
        {1, 9, kLegendYellow, QStringLiteral("V"), true},
        {12, 13, kLegendBlue, QStringLiteral("kΩ"), false},
        {14, 15, kLegendRed, QStringLiteral("mA"), true},
        {16, 19, kLegendRed, QStringLiteral("A"), true},
    };
    return all;
}

// How far a box of this size reaches along the ray at `degrees`, from its centre.
double reach(QSizeF size, double degrees) {
    const double a = degrees * std::numbers::pi / 180;
    return size.width() / 2 * std::abs(std::sin(a)) + size.height() / 2 * std::abs(std::cos(a));
}

// The centre of a legend whose near edge keeps `inner` from the knob's centre.
QPointF legendCentre(const QPainterPath& ink, double degrees, double inner) {
    return polar(kRangeCentre, inner + reach(ink.boundingRect().size(), degrees), degrees);
}

QPainterPath placedLegend(const QString& text, const Lettering& style, double degrees,
                          double inner) {
    const QPainterPath probe = letteringPath(text, {0, 0}, style);
    return letteringPath(text, legendCentre(probe, degrees, inner), style);
}

// The heading's sign: a tilde over a straight line.
QPainterPath acDcSign(QPointF centre, double width) {
    QPainterPath sign = tildePath(centre - QPointF(0, width * 0.16), width, width * 0.32);
    sign.moveTo(centre + QPointF(-width / 2, width * 0.2));
    sign.lineTo(centre + QPointF(width / 2, width * 0.2));
    return sign;
}

// The sign for direct current: a full line over a dashed one.
void drawDirectSign(QPainter& p, QPointF centre, double width, const QColor& colour) {
    p.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(centre + QPointF(-width / 2, -2), centre + QPointF(width / 2, -2));
    constexpr int kDashes = 3;
    const double dash = width / (2 * kDashes - 1);
    for (int i = 0; i < kDashes; ++i) {
        const double x = -width / 2 + 2 * i * dash;
        p.drawLine(centre + QPointF(x, 2), centre + QPointF(x + dash, 2));
    }
}

// The frame's outline: a band round the knob from just before the first mark of the group to
// just after its last.
QPainterPath framePath(double fromDegrees, double toDegrees, double inner, double outer) {
    const auto box = [](double r) {
        return circleBox(kRangeCentre, r);
    };
    // Qt counts from three o'clock; the knob counts from the top, both counter-clockwise.
    const double start = 90 + fromDegrees;
    const double sweep = toDegrees - fromDegrees;
    QPainterPath path;
    path.arcMoveTo(box(outer), start);
    path.arcTo(box(outer), start, sweep);
    path.arcTo(box(inner), start + sweep, -sweep);
    path.closeSubpath();
    return path;
}

// The heading of a group, set just outside its frame.
struct Heading {
    QPainterPath ink;
    QPainterPath strokes; // the sign is drawn as lines, not filled
    QRectF box;
};

Heading headingOf(const Group& g, QPointF centre) {
    const QPainterPath unit = letteringPath(g.unit, {0, 0}, kHeading);
    const double signWidth = g.acDc ? kHeading.pixelSize * 0.85 : 0;
    const double gap = g.acDc ? kHeading.pixelSize * 0.15 : 0;
    const double total = signWidth + gap + unit.boundingRect().width();
    const double left = centre.x() - total / 2;
    Heading h;
    h.ink = letteringPath(
        g.unit, {left + signWidth + gap + unit.boundingRect().width() / 2, centre.y()}, kHeading);
    if (g.acDc)
        h.strokes = acDcSign({left + signWidth / 2, centre.y()}, signWidth);
    h.box = QRectF(left, centre.y() - kHeading.pixelSize * 0.55, total, kHeading.pixelSize * 1.1)
                .adjusted(-kHeadingPad, -kHeadingPad, kHeadingPad, kHeadingPad);
    return h;
}

void drawGroupFrame(QPainter& p, const Group& g, const std::vector<QPainterPath>& inks) {
    double outer = 0;
    for (int m = g.first; m <= g.last; ++m) {
        const QRectF r = inks.at(m).boundingRect();
        for (const QPointF corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
            const QPointF d = corner - kRangeCentre;
            outer = std::max(outer, std::hypot(d.x(), d.y()));
        }
    }
    outer += kFramePad;
    const double inner = kLegendInner - kFramePad;
    const double from =
        knobs::rangeMarkDegrees(g.first) - knobs::kRangeMarkStep / 2 + kFrameHalfGap;
    const double to = knobs::rangeMarkDegrees(g.last) + knobs::kRangeMarkStep / 2 - kFrameHalfGap;
    const double middle = (from + to) / 2;
    const QSizeF headingSize = headingOf(g, {0, 0}).box.size();
    const Heading h = headingOf(g, polar(kRangeCentre, outer + reach(headingSize, middle), middle));

    QPen pen(g.colour, kFrameLine);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(framePath(from, to, inner, outer));

    p.fillPath(h.ink, g.colour);
    if (!h.strokes.isEmpty()) {
        p.setPen(QPen(g.colour, 1.6, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(h.strokes);
    }
}

void drawLegends(QPainter& p) {
    std::vector<QPainterPath> inks;
    for (int m = 0; m < trainer::range::MarksOnKnob; ++m) {
        const Legend l = legendOf(m);
        const Lettering& style =
            m == trainer::range::Off || m == trainer::range::Millivolt75 ? kOffLegend : kLegend;
        inks.push_back(placedLegend(l.text, style, knobs::rangeMarkDegrees(m), kLegendInner));
        p.fillPath(inks.back(), l.colour);
    }

    // The 6 A and 15 A ranges share the 3 A mark; their numbers stand above its 3.
    const QRectF three = inks.at(trainer::range::Ampere3).boundingRect();
    const QPointF above(three.center().x() + kExtraShift,
                        three.top() - kSmallLegend.pixelSize * 0.8);
    QPainterPath extra =
        letteringPath(QStringLiteral("6"), above - QPointF(kExtraSpacing * 0.45, 0), kSmallLegend);
    extra.addPath(letteringPath(QStringLiteral("15"), above + QPointF(kExtraSpacing * 0.55, 0),
                                kSmallLegend));
    p.fillPath(extra, colour::kLegendRed);
    inks.at(trainer::range::Ampere3).addPath(extra);

    // The millivolt range is for direct current only.
    const QRectF mv = inks.at(trainer::range::Millivolt75).boundingRect();
    drawDirectSign(p, QPointF(mv.center().x(), mv.bottom() + 7), 14, colour::kLegendYellow);

    for (const Group& g : groups())
        drawGroupFrame(p, g, inks);
}

} // namespace

void drawRangeSwitch(QPainter& p, int mark) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour::kLegendWhite);
    for (int m = 0; m < trainer::range::MarksOnKnob; ++m)
        p.drawEllipse(polar(kRangeCentre, kDotRadius, knobs::rangeMarkDegrees(m)), kDotSize,
                      kDotSize);
    drawLegends(p);
    drawGripKnob(p, kRangeCentre, kKnob, knobs::rangeMarkDegrees(mark));
}

} // namespace art
