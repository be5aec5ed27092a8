// The zero-adjust picture hides the needle up to the face's lower edge; from there up the
// needle must come out of the hub, or it looks cut off from its pivot, and inside the hub's rim
// it must be lost in the black, or it seems to lie on the hub rather than under it.
#include "instrument.h"
#include "panel_geometry.h"
#include "picture_probe.h"
#include "scale_layout.h"

#include <QPointF>
#include <QString>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace art;

constexpr double kHubInk = 60;         // the hub's black plastic; the dial beside it is over 200
constexpr double kNeedleHalfWidth = 1; // the needle line is two pixels wide
// The needle is pure black. On the hub inside its rim it must not be told from the plastic, or
// it seems to lie on the hub instead of coming out from under it; the rest is JPEG noise.
constexpr double kNeedleBlack = 16;
constexpr double kStep = 0.2; // pixels between reads along and across the needle
// The first row the needle shows on lies just above the zero-adjust picture's top edge.
const double kFirstVisibleRow = std::floor(kZeroAdjustPlace.topLeft.y()) - 1;

struct Case {
    QString name;
    QPointF tip;
    bool onHub;
};

// Whether every pixel the needle to `tip` touches on its first visible row is hub black.
bool comesOutOfTheHub(const QImage& photo, QPointF tip) {
    const QPointF d = tip - kPivot;
    const auto crossing = [&](double y) {
        return kPivot.x() + d.x() * (y - kPivot.y()) / d.y();
    };
    const double across = kNeedleHalfWidth * std::hypot(d.x(), d.y()) / std::abs(d.y());
    const double top = crossing(kFirstVisibleRow);
    const double bottom = crossing(kFirstVisibleRow + 1);
    const double left = std::min(top, bottom) - across;
    const double right = std::max(top, bottom) + across;
    for (int x = static_cast<int>(std::floor(left)); x <= std::floor(right); ++x) {
        if (probe::luminanceAt(photo, {0, 0}, {x + 0.5, kFirstVisibleRow + 0.5}) >= kHubInk)
            return false;
    }
    return true;
}

// The brightest pixel under the needle to `tip` where it lies on the hub inside the rim: from
// the face's last row up to where it reaches the rim, across the whole width of its line. A
// needle that misses that part of the hub is read where it shows first, on whatever lies there.
double brightestUnderNeedle(const QImage& photo, QPointF tip) {
    const QPointF d = tip - kPivot;
    const QPointF along = d / std::hypot(d.x(), d.y());
    const QPointF across(-along.y(), along.x());
    const double inside = window::kHubRadius - window::kHubRimWidth;
    const double lastRowMiddle = kFirstVisibleRow + 0.5;
    const auto insideRim = [&](QPointF at) {
        const QPointF fromCentre = at - window::kHubCentre;
        return at.y() <= lastRowMiddle && std::hypot(fromCentre.x(), fromCentre.y()) <= inside;
    };
    // Distances from the pivot along the needle: to its first visible row, and to the circle
    // inside the rim, which the needle leaves only once since the pivot lies within it.
    const double first = (lastRowMiddle - kPivot.y()) / along.y();
    const QPointF offCentre = kPivot - window::kHubCentre;
    const double b = QPointF::dotProduct(offCentre, along);
    const double c = QPointF::dotProduct(offCentre, offCentre) - inside * inside;
    const double rim = -b + std::sqrt(b * b - c);

    double brightest = 0;
    for (double r = first; r <= std::max(first, rim); r += kStep) {
        const QPointF middle = kPivot + along * r;
        brightest = std::max(brightest, probe::luminanceAt(photo, {0, 0}, middle));
        for (int step = 1; step <= std::lround(kNeedleHalfWidth / kStep); ++step) {
            const QPointF side = across * (step * kStep);
            for (const QPointF at : {middle + side, middle - side}) {
                if (insideRim(at))
                    brightest = std::max(brightest, probe::luminanceAt(photo, {0, 0}, at));
            }
        }
    }
    return brightest;
}

std::vector<Case> cases() {
    const auto twips = [](trainer::TwipPoint t) {
        return fromTwips(t.x, t.y);
    };
    std::vector<Case> all = {
        {QStringLiteral("left rest"), twips(trainer::LeftRestTip), true},
        {QStringLiteral("right rest"), twips(trainer::RightRestTip), true},
        // Low on the left, where the needle crosses the edge far out on bare dial.
        {QStringLiteral("far-off control"), fromTwips(0, 5000), false},
    };
    const trainer::ScaleTables tables = trainer::FilledScaleTables();
    for (const scales::ScaleRing& ring : scales::kRings) {
        for (int point = 0; point <= ring.lastPoint; ++point) {
            all.push_back({QStringLiteral("column %1, point %2").arg(ring.column).arg(point),
                           scales::tipPixels(tables, ring.column, point), true});
        }
    }
    return all;
}

TEST(NeedleHub, NeedleToEveryTipComesOutOfTheHub) {
    const QImage photo = probe::loadPhoto("pic1.jpg");
    ASSERT_FALSE(photo.isNull());
    for (const Case& c : cases())
        EXPECT_EQ(comesOutOfTheHub(photo, c.tip), c.onHub) << c.name.toStdString();
}

TEST(NeedleHub, HubIsAsBlackAsTheNeedleUnderEveryNeedle) {
    const QImage photo = probe::loadPhoto("pic1.jpg");
    ASSERT_FALSE(photo.isNull());
    for (const Case& c : cases()) {
        const double brightest = brightestUnderNeedle(photo, c.tip);
        EXPECT_EQ(brightest <= kNeedleBlack, c.onHub)
            << c.name.toStdString() << ": brightest " << brightest;
    }
}

} // namespace
