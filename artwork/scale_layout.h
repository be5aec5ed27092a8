// The four scale arcs of the meter face: concentric about the needle pivot, each with its
// ticks on the rays through its own needle tips. Shared with the tests that check the
// written pictures against the needle.
#pragma once

#include "instrument.h"
#include "panel_geometry.h"

#include <QPointF>
#include <array>

namespace art::scales {

// Ticks stand on one side of their arc line: +1 away from the pivot, -1 towards it.
inline constexpr double Outward = 1;
inline constexpr double Inward = -1;

struct ScaleRing {
    int column;         // the column of ScaleX/ScaleY whose tips mark this scale
    double arcRadius;   // the arc line, pixels from the pivot
    double side;        // where the ticks stand: Outward or Inward
    double minorLength; // an unlabelled tick
    double majorLength; // a tick that carries a number
    double labelRadius; // centre of the numbers
    int lastPoint;      // the last mark a task can show on this scale
};

// From the outside in. The needle tips lie 225 to 236 pixels from the pivot, so every tick
// ends inside the needle's reach.
inline constexpr ScaleRing kAlternating{1, 205, Outward, 5.5, 10, 222.5, trainer::kLinearDivisions};
inline constexpr ScaleRing kDirect{2, 188, Inward, 5.5, 9.5, 170, trainer::kLinearDivisions};
inline constexpr ScaleRing kKiloOhm{3, 157, Inward, 5, 8.5, 141, trainer::kLastKiloOhmPoint};
inline constexpr ScaleRing kOhm{4, 128, Inward, 5, 8.5, 111, trainer::kLastOhmPoint};

inline constexpr std::array<ScaleRing, 4> kRings = {kAlternating, kDirect, kKiloOhm, kOhm};

// The mirror band between the alternating and the direct scale.
inline constexpr double kMirrorInner = 191.5;
inline constexpr double kMirrorOuter = 201.5;

// The part of a tick that lies clear of its arc line: the needle must cross dark ink here.
inline constexpr double kArcClearance = 2.0;
constexpr double bandStart(const ScaleRing& ring) {
    return ring.arcRadius + ring.side * kArcClearance;
}
constexpr double bandEnd(const ScaleRing& ring) {
    return ring.arcRadius + ring.side * (ring.minorLength - 0.5);
}

// A needle tip of the point table, in photograph pixels.
inline QPointF tipPixels(const trainer::ScaleTables& tables, int column, int point) {
    return fromTwips(tables.x(column, point), tables.y(column, point));
}

} // namespace art::scales
