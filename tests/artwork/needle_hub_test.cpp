// The zero-adjust picture hides the needle up to the face's lower edge; from there up the
// needle must come out of the hub, or it looks cut off from its pivot.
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

} // namespace
